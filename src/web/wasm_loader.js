// Runs inside createNomogram, before the module starts. The page's WebAssembly travels inside
// nomogram-page.js as a gzip stream in a data: URL (the global nomogramWasm, which
// scripts/build-web.sh appends), so that the page works opened from disk, where a browser fetches
// no file beside it; base64 of compressed bytes costs nothing once a host serves the script
// gzipped. It is inflated and compiled as it streams in.
if (!Module['instantiateWasm']) {
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    fetch(nomogramWasm)
      .then(function (response) {
        var inflated = response.body.pipeThrough(new DecompressionStream('gzip'));
        return WebAssembly.instantiateStreaming(
          new Response(inflated, { headers: { 'Content-Type': 'application/wasm' } }), imports);
      })
      .then(function (result) {
        receiveInstance(result.instance, result.module);
      })
      .catch(function (error) {
        abort('the WebAssembly could not be started: ' + error);
      });
    return {};
  };
}
