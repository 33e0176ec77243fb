// Runs inside createNomogram, before the module starts: instantiates the WebAssembly that
// src/web/wasm_start.js began to compile as nomogram-page.js ran (the global nomogramWasmModule),
// once for each module asked for.
if (!Module['instantiateWasm']) {
  Module['instantiateWasm'] = function (imports, receiveInstance) {
    nomogramWasmModule
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receiveInstance(instance, module);
        });
      })
      .catch(function (error) {
        abort('the WebAssembly could not be started: ' + error);
      });
    return {};
  };
}
