// The end of nomogram-page.js, after the global nomogramWasm: the page's WebAssembly as a gzip
// stream in base64, which scripts/build-web.sh puts there, so that the page works opened from
// disk, where a browser fetches no file beside it (base64 of compressed bytes costs nothing once a
// host serves the script gzipped). It is decoded, inflated and compiled as it streams from the
// moment the script has run, while the browser still reads the page's other scripts, rather than
// when the page asks for the module; src/web/wasm_loader.js instantiates it. Decoded here rather
// than fetched as a data: URL, which takes longer.
var nomogramWasmModule = (function () {
  var gzip;
  if (Uint8Array.fromBase64) {
    gzip = Uint8Array.fromBase64(nomogramWasm);
  } else {
    var text = atob(nomogramWasm);
    gzip = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) gzip[i] = text.charCodeAt(i);
  }
  var inflated = new Blob([gzip]).stream().pipeThrough(new DecompressionStream('gzip'));
  return WebAssembly.compileStreaming(
    new Response(inflated, { headers: { 'Content-Type': 'application/wasm' } }));
})();
