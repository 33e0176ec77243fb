// Runs inside createNomogram, before the module starts. The page's WebAssembly travels inside
// nomogram-page.js as a gzip stream in base64 (the global nomogramWasm, which
// scripts/build-web.sh appends), so that the page works opened from disk, where a browser fetches
// no file beside it; base64 of compressed bytes costs nothing once a host serves the script
// gzipped. It is decoded here rather than fetched as a data: URL, which takes longer, then
// inflated and compiled as it streams.
if (!Module['instantiateWasm']) {
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    var gzip;
    if (Uint8Array.fromBase64) {
      gzip = Uint8Array.fromBase64(nomogramWasm);
    } else {
      var text = atob(nomogramWasm);
      gzip = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) gzip[i] = text.charCodeAt(i);
    }
    var inflated = new Blob([gzip]).stream().pipeThrough(new DecompressionStream('gzip'));
    WebAssembly.instantiateStreaming(
      new Response(inflated, { headers: { 'Content-Type': 'application/wasm' } }), imports)
      .then(function (result) {
        receiveInstance(result.instance, result.module);
      })
      .catch(function (error) {
        abort('the WebAssembly could not be started: ' + error);
      });
    return {};
  };
}
