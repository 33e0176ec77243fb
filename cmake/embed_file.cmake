# cmake -DINPUT=FILE -DOUTPUT=SOURCE -DSYMBOL=NAME -P embed_file.cmake: writes a C++ source that
# holds the file's bytes in the array NAME (for targets whose assembler cannot include a file).
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)"
       "\\1\n" bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
     "#include \"canvas/chart_font_data.h\"\n\nnamespace nomogram {\nnamespace {\n\n"
     "const unsigned char ${SYMBOL}[] = {\n${bytes}};\n\n} // namespace\n\n"
     "std::span<const unsigned char> chartFontData() {\n    return ${SYMBOL};\n}\n\n"
     "} // namespace nomogram\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
