'use strict';
// The page: the window's controls laid out from the core's own layout table, each chart drawn by
// the same core the window and `render` use, compiled to WebAssembly (nomogram-page.js).
(function () {
  const areaCanvas = document.getElementById('area');
  const areaBox = document.getElementById('area-box');
  const areaLabels = document.getElementById('area-labels');
  const panel = document.getElementById('panel');
  const failureDialog = document.getElementById('failure');
  const status = document.getElementById('status');
  const savePng = document.getElementById('save-png');
  const saveSvg = document.getElementById('save-svg');
  const edgeCanvas = document.getElementById('edge');
  const readoutStatus = document.getElementById('readout');
  const showTable = document.getElementById('show-table');
  const sweepDialog = document.getElementById('sweep-table');
  const sweepEvery = document.getElementById('sweep-every');
  const sweepStatus = document.getElementById('sweep-status');

  let core = null;
  let layout = null;
  const fields = {};          // field name -> its <input>
  const recommendations = {}; // field name -> its yellow label
  let shown = null;           // { chart, fields } of the chart on show, null before any
  let svgOverlay = null;

  // The browser language's decimal separator, for the numbers the core writes.
  const decimalSeparator = (1.5).toLocaleString(navigator.languages || navigator.language)
    .replace(/[0-9]/g, '').charAt(0) || '.';

  // Writes a text only where it changed: each write costs the browser a new layout.
  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function controlElement(control) {
    let element;
    switch (control.kind) {
      case 'chart':
        element = document.createElement('button');
        element.type = 'button';
        element.textContent = control.caption;
        element.addEventListener('click', () => drawFromControls(control.name));
        break;
      case 'field':
        element = document.createElement('input');
        element.value = control.caption;
        element.setAttribute('aria-label', control.name);
        element.spellcheck = false;
        fields[control.field] = element;
        break;
      case 'stop':
      case 'reset':
        element = document.createElement('div');
        element.textContent = control.caption;
        element.setAttribute('role', 'button');
        element.className = 'clickable';
        element.tabIndex = 0;
        element.addEventListener('click', control.kind === 'stop' ? stop : reset);
        element.addEventListener('keydown', (event) => {
          if (event.key === 'Enter' || event.key === ' ') {
            event.preventDefault();
            element.click();
          }
        });
        break;
      default:
        element = document.createElement('div');
        element.textContent = control.caption;
        if (control.kind === 'recommendation') {
          recommendations[control.field] = element;
        }
    }
    element.id = 'control-' + control.name;
    element.dataset.name = control.name;
    if (control.toolTip) element.title = control.toolTip;
    if (control.background) element.style.background = control.background;
    if (control.fontColor) element.style.color = control.fontColor;
    if (control.fontHeight) element.style.fontSize = Math.round(control.fontHeight * 0.6) + 'px';
    if (control.tabOrder !== null) element.tabIndex = control.tabOrder + 1;
    element.style.width = control.width + 'px';
    element.style.height = control.height + 'px';
    return element;
  }

  function buildControls() {
    const area = layout.area;
    for (const control of layout.controls) {
      const element = controlElement(control);
      // Controls that lie on the drawing area are shown over it until a chart is drawn.
      const onArea = control.left >= area.left;
      element.style.left = (onArea ? control.left - area.left : control.left) + 'px';
      element.style.top = (onArea ? control.top - area.top : control.top) + 'px';
      (onArea ? areaLabels : panel).appendChild(element);
    }
  }

  function fieldTexts() {
    const texts = {};
    for (const field of layout.fields) texts[field.name] = fields[field.name].value;
    return texts;
  }

  function setFieldTexts(texts) {
    for (const field of layout.fields) {
      if (texts[field.name] !== undefined) fields[field.name].value = texts[field.name];
    }
  }

  // "#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60": the chart and its four field texts.
  // A laid straight edge adds "&edge=40,3": the left and right values it reads.
  function addressOf(chart, texts, edge = null) {
    let address = '#' + encodeURIComponent(chart);
    for (const field of layout.fields) {
      address += '&' + field.name + '=' + encodeURIComponent(texts[field.name]);
    }
    if (edge !== null) address += '&edge=' + encodeURIComponent(edge);
    return address;
  }

  function parseAddress(hash) {
    const parts = hash.replace(/^#/, '').split('&').filter((part) => part !== '');
    if (parts.length === 0) return null;
    const result = { chart: decodeURIComponent(parts[0]), fields: {}, edge: null };
    for (const part of parts.slice(1)) {
      const equals = part.indexOf('=');
      if (equals < 0) continue;
      const name = decodeURIComponent(part.slice(0, equals));
      const value = decodeURIComponent(part.slice(equals + 1));
      if (name === 'edge') result.edge = value;
      else if (layout.fields.some((field) => field.name === name)) result.fields[name] = value;
    }
    return result;
  }

  function showPixels(drawn) {
    const size = drawn.size;
    const image = new ImageData(new Uint8ClampedArray(drawn.rgba.buffer, drawn.rgba.byteOffset,
                                                      size * size * 4), size, size);
    areaCanvas.getContext('2d').putImageData(image, 0, 0);
    areaLabels.hidden = true;
    showSharpCopy();
  }

  // At another device pixel ratio the pixels would be scaled and blurred: the same chart as
  // vector graphics is drawn over them, sharp at any ratio. Again when the ratio changes (the
  // page zoomed, the window moved to another screen).
  function showSharpCopy() {
    if (svgOverlay) {
      URL.revokeObjectURL(svgOverlay.src);
      svgOverlay.remove();
      svgOverlay = null;
    }
    if (shown && window.devicePixelRatio !== 1) {
      const svg = core.svgFile(shown.chart, shown.fields);
      svgOverlay = document.createElement('img');
      svgOverlay.id = 'area-svg';
      svgOverlay.alt = '';
      svgOverlay.src = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
      areaBox.appendChild(svgOverlay);
    }
  }

  function clearArea() {
    const context = areaCanvas.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, areaCanvas.width, areaCanvas.height);
    areaLabels.hidden = false;
    shown = null;
    showSharpCopy();
    showEdge();
    nameChartInTitle();
    savePng.disabled = saveSvg.disabled = true;
  }

  // A click's address is added to the history once its chart is on screen: the browser takes
  // longer to add it than the chart takes to draw. Any other change of address, and the next
  // click, adds it first, so that every chart drawn keeps its step back.
  let pendingAddress = null;

  function addAddressLater(address) {
    addPendingAddress();
    pendingAddress = address;
    requestAnimationFrame(() => setTimeout(addPendingAddress));
  }

  function addPendingAddress() {
    if (pendingAddress === null) return;
    const address = pendingAddress;
    pendingAddress = null;
    if (location.hash !== address) history.pushState(null, '', address);
  }

  // The tab's title names the chart from the frame after it: setting it costs the browser more
  // than drawing the chart does.
  let titleScheduled = false;

  function nameChartInTitle() {
    if (titleScheduled) return;
    titleScheduled = true;
    requestAnimationFrame(() => setTimeout(() => {
      titleScheduled = false;
      const title = shown ? 'nomogram: ' + shown.chart : 'nomogram';
      if (document.title !== title) document.title = title;
    }));
  }

  // Draws the chart with the field texts; `how` is 'push' for a click (a step back returns to
  // the chart before), 'replace' for an address opened, 'none' for a step back or forward.
  function draw(chart, texts, how) {
    const started = performance.now();
    const drawn = core.drawChart(chart, texts);
    if (drawn.error) {
      setText(status, drawn.error);
      return;
    }
    shown = { chart, fields: texts };
    showPixels(drawn);
    showEdge();
    if (drawn.recommendations) {
      for (const [field, caption] of Object.entries(drawn.recommendations)) {
        if (recommendations[field]) setText(recommendations[field], caption);
      }
    }
    savePng.disabled = saveSvg.disabled = false;
    const address = addressOf(chart, texts);
    if (how === 'push') addAddressLater(address);
    if (how === 'replace') {
      addPendingAddress();
      history.replaceState(null, '', address);
    }
    nameChartInTitle();
    setText(status, '');
    page.lastDrawMs = performance.now() - started;
    if (drawn.failure !== null) reportFailure(drawn.failure);
  }

  function drawFromControls(chart) {
    draw(chart, fieldTexts(), 'push');
  }

  // The window's report of a failed chart. OK keeps what the chart drew; Cancel, which ends the
  // program in the window, puts the page back as it opened: the chart is taken away.
  function reportFailure(message) {
    document.getElementById('failure-text').textContent = core.failureReportText(message)
      .replace(/\r/g, '\n');
    failureDialog.returnValue = '';
    failureDialog.showModal();
  }

  failureDialog.addEventListener('close', () => {
    if (failureDialog.returnValue !== 'ok') {
      clearArea();
      addPendingAddress();
      history.pushState(null, '', location.pathname + location.search);
    }
  });

  // STOP closes the window; a page may not close a tab the user opened, so it ends the drawing
  // instead: the page is back as it opened, and the tab closes where the browser lets it.
  function stop() {
    clearArea();
    addPendingAddress();
    history.pushState(null, '', location.pathname + location.search);
    window.close();
  }

  function reset() {
    for (const field of layout.fields) fields[field.name].value = field.initial;
  }

  function showAddress(how) {
    const wanted = parseAddress(location.hash);
    if (wanted === null) {
      clearArea();
      return;
    }
    setFieldTexts(wanted.fields);
    draw(wanted.chart, fieldTexts(), how);
    if (shown && wanted.edge !== null && core.layEdge(wanted.edge)) {
      showEdge();
      // The values as the link gave them, not as read back from the edge laid through them.
      const address = addressOf(shown.chart, shown.fields, wanted.edge);
      if (how === 'replace' && location.hash !== address) history.replaceState(null, '', address);
    }
  }

  // The straight edge over the chart, in the chart area's pixels (the core's points are in the
  // client area's, where the chart area starts at (area.left, area.top)).
  const edgeColor = '#cc6600';
  const readoutFont = '12px sans-serif';
  const readoutLineHeight = 15;
  const readoutPadding = 4;
  const readoutColumnGap = 12;

  // The part of the chart area in view, in client-area pixels.
  function visibleArea() {
    const box = edgeCanvas.getBoundingClientRect();
    const scale = layout.area.size / box.width;
    const left = Math.max(0, -box.left) * scale;
    const top = Math.max(0, -box.top) * scale;
    const right = Math.min(box.width, window.innerWidth - box.left) * scale;
    const bottom = Math.min(box.height, window.innerHeight - box.top) * scale;
    return { left: Math.floor(left) + layout.area.left, top: Math.floor(top) + layout.area.top,
      width: Math.max(0, Math.ceil(right - left)), height: Math.max(0, Math.ceil(bottom - top)) };
  }

  // The edge's canvas has a pixel for each of the screen's, so that the edge and its readout are
  // as sharp as the chart under them; its drawing stays in the chart area's pixels.
  function edgeContext() {
    const ratio = window.devicePixelRatio || 1;
    const pixels = Math.round(layout.area.size * ratio);
    if (edgeCanvas.width !== pixels) edgeCanvas.width = edgeCanvas.height = pixels;
    const context = edgeCanvas.getContext('2d');
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, edgeCanvas.width, edgeCanvas.height);
    context.setTransform(pixels / layout.area.size, 0, 0, pixels / layout.area.size, 0, 0);
    return context;
  }

  let edgeOnCanvas = false; // whether the edge's canvas holds an edge

  function showEdge() {
    const state = shown ? core.edgeState() : null;
    setText(readoutStatus, state ? state.text.trim().replace(/\t/g, ' ')
      : 'No straight edge laid.');
    showTable.disabled = !state?.pinned;
    // A canvas with nothing on it needs no clearing (a new chart comes without an edge).
    if (!state && !edgeOnCanvas) return;
    const context = edgeContext();
    edgeOnCanvas = state !== null;
    if (!state) return;
    const dx = layout.area.left;
    const dy = layout.area.top;
    const [x1, y1, x2, y2] = state.line;
    context.save();
    context.strokeStyle = edgeColor;
    context.lineWidth = 1;
    // Through the middles of the pixels, so that the line is one pixel wide.
    context.beginPath();
    context.moveTo(Math.round(x1 - dx) + 0.5, Math.round(y1 - dy) + 0.5);
    context.lineTo(Math.round(x2 - dx) + 0.5, Math.round(y2 - dy) + 0.5);
    context.stroke();
    const lines = state.readout;
    if (lines.length > 0) {
      context.font = readoutFont;
      const widest = (key) => Math.max(...lines.map((line) => context.measureText(line[key]).width));
      const captions = Math.ceil(widest('caption'));
      const width = captions + readoutColumnGap + Math.ceil(widest('value')) + 2 * readoutPadding;
      const height = lines.length * readoutLineHeight + 2 * readoutPadding;
      const visible = visibleArea();
      const box = core.readoutBox(width, height, visible.left, visible.top, visible.width,
                                  visible.height);
      const left = box.left - dx;
      const top = box.top - dy;
      context.fillStyle = 'rgba(255, 255, 255, 0.9)';
      context.fillRect(left, top, box.width, box.height);
      context.strokeRect(left + 0.5, top + 0.5, box.width - 1, box.height - 1);
      context.fillStyle = '#000000';
      context.textBaseline = 'top';
      let y = top + readoutPadding;
      for (const line of lines) {
        context.fillText(line.caption, left + readoutPadding, y);
        context.fillText(line.value, left + readoutPadding + captions + readoutColumnGap, y);
        y += readoutLineHeight;
      }
    }
    context.restore();
  }

  // The address keeps the edge laid, so that a link shows the same reading.
  function keepEdgeInAddress() {
    if (!shown) return;
    addPendingAddress();
    const state = core.edgeState();
    const address = addressOf(shown.chart, shown.fields, state ? state.values : null);
    if (location.hash !== address) history.replaceState(null, '', address);
  }

  // A pointer position in client-area pixels, whatever the chart area's size on screen.
  function clientPoint(event) {
    const box = edgeCanvas.getBoundingClientRect();
    return [(event.clientX - box.left) * layout.area.size / box.width + layout.area.left,
      (event.clientY - box.top) * layout.area.size / box.height + layout.area.top];
  }

  let dragging = false;

  edgeCanvas.addEventListener('pointerdown', (event) => {
    if (!shown || event.button !== 0) return;
    edgeCanvas.focus({ preventScroll: true });
    edgeCanvas.setPointerCapture(event.pointerId);
    const wasPinned = core.edgeState()?.pinned;
    core.edgePress(...clientPoint(event), event.shiftKey);
    dragging = true;
    showEdge();
    if (wasPinned) keepEdgeInAddress();
  });
  edgeCanvas.addEventListener('pointermove', (event) => {
    if (!shown || !(dragging || core.edgeState()?.pinned)) return;
    core.edgeDrag(...clientPoint(event), event.shiftKey);
    showEdge();
  });
  edgeCanvas.addEventListener('pointerup', (event) => {
    if (!shown || !dragging || event.button !== 0) return;
    dragging = false;
    core.edgeDrag(...clientPoint(event), event.shiftKey);
    core.edgeRelease();
    showEdge();
    keepEdgeInAddress();
  });
  edgeCanvas.addEventListener('pointercancel', () => {
    if (!dragging) return;
    dragging = false;
    core.edgeRelease();
    showEdge();
  });
  // A double click pins the edge's end to the scale there; the other end follows the pointer.
  edgeCanvas.addEventListener('dblclick', (event) => {
    if (!shown) return;
    core.edgePin(...clientPoint(event), event.shiftKey);
    showEdge();
  });

  // Up and Down move the left end a graduation, PageUp and PageDown to the next labelled one;
  // with Shift the right end. P pins the end; T shows the table of the sweep from a pinned end.
  const stepKeys = {
    ArrowUp: ['up', 'graduation'],
    ArrowDown: ['down', 'graduation'],
    PageUp: ['up', 'labelled'],
    PageDown: ['down', 'labelled'],
  };
  edgeCanvas.addEventListener('keydown', (event) => {
    if (!shown || event.ctrlKey || event.altKey || event.metaKey) return;
    const end = event.shiftKey ? 'right' : 'left';
    const step = stepKeys[event.key];
    if (step) {
      core.edgeStep(end, step[0], step[1]);
    } else if (event.key === 'p' || event.key === 'P') {
      if (!core.edgePinEnd(end)) return;
    } else if ((event.key === 't' || event.key === 'T') && !event.shiftKey) {
      event.preventDefault();
      openSweepTable();
      return;
    } else {
      return;
    }
    event.preventDefault();
    showEdge();
    keepEdgeInAddress();
  });
  window.addEventListener('resize', () => { if (shown) showEdge(); });
  // A new device pixel ratio (the page zoomed, the window moved to another screen) needs the sharp
  // copy and the edge drawn again.
  function watchPixelRatio() {
    matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
      showSharpCopy();
      showEdge();
      watchPixelRatio();
    }, { once: true });
  }
  watchPixelRatio();
  areaBox.addEventListener('scroll', () => { if (shown) showEdge(); });

  function download(bytes, name, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  savePng.addEventListener('click', () => {
    if (shown) download(core.pngFile(shown.chart, shown.fields), shown.chart + '.png', 'image/png');
  });
  saveSvg.addEventListener('click', () => {
    if (shown) {
      download(core.svgFile(shown.chart, shown.fields), shown.chart + '.svg', 'image/svg+xml');
    }
  });

  // The table of the sweep from the pinned end over the other outer scale, as the window shows it;
  // Copy and Save as CSV take the table shown, whatever the edge does meanwhile.
  let sweepShown = null;

  function fillSweepTable(table) {
    sweepShown = table;
    document.getElementById('sweep-title').textContent = table.title;
    document.getElementById('sweep-heading').textContent = table.heading;
    const head = sweepDialog.querySelector('thead');
    const body = sweepDialog.querySelector('tbody');
    const headRow = document.createElement('tr');
    for (const heading of table.headings) {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = heading;
      headRow.appendChild(cell);
    }
    head.replaceChildren(headRow);
    body.replaceChildren(...table.rows.map((cells) => {
      const row = document.createElement('tr');
      for (const text of cells) {
        const cell = document.createElement('td');
        cell.textContent = text;
        row.appendChild(cell);
      }
      return row;
    }));
    sweepStatus.textContent = '';
  }

  // The table with the graduations asked for; false, and why told in `told`, when there is none.
  function showSweepTable(told) {
    const table = shown ? core.sweepTable(sweepEvery.checked) : null;
    if (table?.error) told.textContent = table.error;
    if (table === null || table.error) return false;
    fillSweepTable(table);
    return true;
  }

  function openSweepTable() {
    if (showSweepTable(status) && !sweepDialog.open) sweepDialog.showModal();
  }

  // Where the asynchronous clipboard is refused (an older browser, or a page the browser does not
  // trust with it), the text is copied as a selection.
  async function copyText(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      const area = document.createElement('textarea');
      area.value = text;
      area.setAttribute('readonly', '');
      area.style.cssText = 'position:fixed;left:-9999px;top:0';
      sweepDialog.appendChild(area);
      area.select();
      const copied = document.execCommand('copy');
      area.remove();
      return copied;
    }
  }

  async function copySweepTable() {
    if (!sweepShown) return;
    const copied = await copyText(sweepShown.copyText);
    sweepStatus.textContent = copied ? 'The table is on the clipboard.'
      : 'The table could not be copied.';
  }

  showTable.addEventListener('click', openSweepTable);
  sweepEvery.addEventListener('change', () => showSweepTable(sweepStatus));
  document.getElementById('sweep-copy').addEventListener('click', copySweepTable);
  document.getElementById('sweep-save').addEventListener('click', () => {
    if (sweepShown) download(sweepShown.csv, sweepShown.csvName, 'text/csv');
  });
  document.getElementById('sweep-close').addEventListener('click', () => sweepDialog.close());
  // Ctrl+C copies the whole table, unless the user selected some of it.
  sweepDialog.addEventListener('keydown', (event) => {
    if ((event.ctrlKey || event.metaKey) && (event.key === 'c' || event.key === 'C') &&
        String(window.getSelection()) === '') {
      event.preventDefault();
      copySweepTable();
    }
  });

  const page = {
    ready: null,
    lastDrawMs: null,
    shown: () => shown,
    edge: () => (shown ? core.edgeState() : null),
    draw: (chart, texts) => draw(chart, texts, 'push'),
  };
  window.nomogramPage = page;

  page.ready = createNomogram().then((module) => {
    core = module;
    core.setDecimalSeparator(decimalSeparator);
    layout = JSON.parse(core.layoutJson());
    buildControls();
    clearArea();
    window.addEventListener('popstate', () => {
      // A step back before the click's address was added leaves that click out of the history.
      pendingAddress = null;
      showAddress('none');
    });
    showAddress('replace');
    document.body.dataset.ready = 'true';
  });
})();
