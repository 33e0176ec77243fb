'use strict';
// The page: a binding of the front-end model the window shares (nomogram-page.js, the core
// compiled to WebAssembly). The controls come from the layout table, the buttons, the chart's
// menu and the keys from the action table, and what an action does from the model; this file
// holds the DOM and its events.
(function () {
  const areaCanvas = document.getElementById('area');
  const areaBox = document.getElementById('area-box');
  const areaLabels = document.getElementById('area-labels');
  const areaStage = document.getElementById('area-stage');
  const printChart = document.getElementById('print-chart');
  const actionBar = document.getElementById('actions');
  const failureDialog = document.getElementById('failure');
  const status = document.getElementById('status');
  const savePng = document.getElementById('save-png');
  const saveSvg = document.getElementById('save-svg');
  const saveDialog = document.getElementById('save-chart');
  const edgeCanvas = document.getElementById('edge');
  const readoutStatus = document.getElementById('readout');
  const sweepDialog = document.getElementById('sweep-table');
  const sweepEvery = document.getElementById('sweep-every');
  const sweepStatus = document.getElementById('sweep-status');
  const infoDialog = document.getElementById('info');
  const chartMenu = document.getElementById('chart-menu');

  let core = null;
  let layout = null;
  const fields = {};          // field name -> its <input>
  const recommendations = {}; // field name -> its yellow label
  const actionElements = [];  // every button and menu item made for an action
  let svgOverlay = null;

  // The browser language's decimal separator, for the numbers the core writes.
  const decimalSeparator = (1.5).toLocaleString(navigator.languages || navigator.language)
    .replace(/[0-9]/g, '').charAt(0) || '.';

  // Writes a text only where it changed: each write costs the browser a new layout.
  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }

  function tell(message) {
    setText(status, message);
  }

  function shown() {
    return core.shownChart();
  }

  // The chart area's size in pixels, from the layout table.
  function applyGeometry() {
    document.documentElement.style.setProperty('--area-size', layout.area.size + 'px');
    areaCanvas.width = areaCanvas.height = layout.area.size;
    edgeCanvas.width = edgeCanvas.height = layout.area.size;
  }

  // The charts grouped by what they answer, each with a plain name; the layout table's labels
  // that name a chart type and give its formula go with that type's example chart.
  const chartGroups = [
    { title: 'Horizontal and vertical dials', charts: { hdial: 'Horizontal dial',
      vdial: 'Vertical dial', hdial3: 'Horizontal dial, circular chart' } },
    { title: 'Declining dials', charts: { vdecSD: 'Declining dial: angle SD',
      vdecSH: 'Declining dial: angle SH', vdecDL: 'Declining dial: angle DL' } },
    { title: 'Polar and meridian dials', charts: { mPdial: 'Polar and meridian dial',
      mPdial2: 'Polar and meridian dial, Z chart' } },
    { title: 'Analemmatic dials', charts: { anaXY: 'Analemmatic dial: hour points',
      anaGnomon: "Analemmatic dial: the gnomon's place" } },
    { title: 'Sunrise and sunset', charts: { sunRiseSet: 'Hours of sunrise and sunset' } },
    { title: 'Examples of the chart types', charts: { testType1: 'Type 1: parallel scales',
      testType2: 'Type 2: N or Z chart', testType3: 'Type 3: circular',
      testType4: 'Type 4: angled' } },
  ];
  const formulaLabels = { testType1: ['Label1', 'Label14'], testType2: ['Label2', 'Label17'],
    testType3: ['Label22', 'Label23'], testType4: ['Label12', 'Label18'] };
  // The labels over the empty chart area, and the notes under the panel.
  const areaLabelNames = ['advisory', 'Label7'];
  const notesLabel = 'Label4';

  // A caption's lines as one line of words: the window's captions are laid out with spaces.
  function oneLine(caption) {
    return caption.split('\n').map((line) => line.trim()).filter((line) => line !== '')
      .join(' ').replace(/ {2,}/g, ' ');
  }

  function control(name) {
    return layout.controls.find((candidate) => candidate.name === name);
  }

  function chartButton(chart, plainName) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'chart-button';
    button.id = 'control-' + chart.name;
    button.dataset.name = chart.name;
    button.setAttribute('aria-pressed', 'false');
    button.title = chart.toolTip;
    const name = document.createElement('span');
    name.className = 'chart-name';
    name.textContent = chart.caption;
    button.append(plainName, name);
    button.addEventListener('click', () => {
      draw(chart.name, fieldTexts(), 'push');
      bringChartIntoView();
    });
    return button;
  }

  function buildChartGroups() {
    const charts = layout.controls.filter((candidate) => candidate.kind === 'chart');
    const grouped = new Set();
    const groups = chartGroups.map((group) => ({ title: group.title,
      charts: charts.filter((chart) => chart.name in group.charts)
        .map((chart) => [chart, group.charts[chart.name]]) }));
    for (const group of groups) group.charts.forEach(([chart]) => grouped.add(chart));
    // A chart no group names still has its button.
    const others = charts.filter((chart) => !grouped.has(chart));
    if (others.length > 0) {
      groups.push({ title: 'Other charts',
        charts: others.map((chart) => [chart, chart.toolTip.split(':')[0]]) });
    }
    const box = document.getElementById('chart-groups');
    groups.forEach((group, index) => {
      if (group.charts.length === 0) return;
      const section = document.createElement('section');
      section.className = 'chart-group';
      const heading = document.createElement('h2');
      heading.id = 'chart-group-' + index;
      heading.textContent = group.title;
      section.setAttribute('aria-labelledby', heading.id);
      const buttons = document.createElement('div');
      buttons.className = 'chart-buttons';
      for (const [chart, plainName] of group.charts) {
        const item = document.createElement('div');
        item.append(chartButton(chart, plainName));
        for (const label of (formulaLabels[chart.name] ?? []).map(control).filter(Boolean)) {
          const formula = document.createElement('p');
          formula.className = 'formula';
          formula.textContent = oneLine(label.caption);
          item.append(formula);
        }
        buttons.append(item);
      }
      section.append(heading, buttons);
      box.append(section);
    });
  }

  // A field with its shown name, what it does and the chart's recommendation for it, which a
  // screen reader reads with the field.
  function buildFields() {
    const rows = document.getElementById('field-rows');
    for (const field of layout.fields) {
      const row = document.createElement('div');
      row.className = 'field-row';
      const label = document.createElement('label');
      label.textContent = field.shownName;
      const input = document.createElement('input');
      input.id = label.htmlFor = 'field-' + field.name;
      input.dataset.field = field.name;
      input.value = field.initial;
      input.spellcheck = false;
      input.autocomplete = 'off';
      input.enterKeyHint = 'go';
      const description = document.createElement('p');
      description.className = 'description';
      description.id = 'field-' + field.name + '-description';
      description.textContent = field.description;
      row.append(label, input, description);
      const recommendation = layout.controls.find((candidate) =>
        candidate.kind === 'recommendation' && candidate.field === field.name);
      if (recommendation) {
        const shownRecommendation = document.createElement('output');
        shownRecommendation.className = 'recommendation';
        shownRecommendation.id = 'control-' + recommendation.name;
        shownRecommendation.htmlFor = input.id;
        recommendations[field.name] = shownRecommendation;
        showRecommendation(field.name, recommendation.caption);
        row.append(shownRecommendation);
      }
      input.setAttribute('aria-describedby', [description.id,
        recommendations[field.name]?.id].filter(Boolean).join(' '));
      // Enter draws the chart shown again with the fields.
      input.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' || event.isComposing) return;
        event.preventDefault();
        const chart = shown();
        if (chart) draw(chart.chart, fieldTexts(), 'push');
        else tell('Pick a chart to draw it with these fields.');
      });
      fields[field.name] = input;
      rows.append(row);
    }
  }

  // The window's recommendation labels read "recommend" beside the value.
  function showRecommendation(field, caption) {
    const text = /^recommend/i.test(caption) ? caption : 'recommend ' + caption;
    setText(recommendations[field], text);
  }

  function buildStopReset() {
    const box = document.getElementById('stop-reset');
    for (const kind of ['stop', 'reset']) {
      const shownControl = layout.controls.find((candidate) => candidate.kind === kind);
      if (!shownControl) continue;
      const action = actionByName(shownControl.action);
      const button = document.createElement('button');
      button.type = 'button';
      button.className = kind;
      button.id = 'control-' + shownControl.name;
      button.dataset.action = shownControl.action;
      // The window's caption spaces its letters; the button says the word.
      button.textContent = action.caption;
      button.addEventListener('click', () => run(shownControl.action));
      actionElements.push(button);
      box.append(button);
    }
  }

  function buildAreaLabels() {
    for (const label of areaLabelNames.map(control).filter(Boolean)) {
      const text = document.createElement('p');
      text.textContent = label.caption.replace(/\s+$/, '');
      if (label.name === 'Label7') text.className = 'good-values';
      areaLabels.append(text);
    }
    const notes = control(notesLabel);
    if (notes) document.getElementById('notes').textContent = notes.caption;
  }

  function buildControls() {
    buildChartGroups();
    buildFields();
    buildStopReset();
    buildAreaLabels();
  }

  // On a narrow screen the chart lies under the panel: a chart picked there is brought into view.
  function bringChartIntoView() {
    const box = areaBox.getBoundingClientRect();
    if (box.top > window.innerHeight - 80 || box.bottom < 0) {
      areaBox.scrollIntoView({ block: 'start', behavior: 'smooth' });
    }
  }

  function fieldTexts() {
    const texts = {};
    for (const field of layout.fields) texts[field.name] = fields[field.name].value;
    return texts;
  }

  function showFieldTexts() {
    const texts = core.fieldTexts();
    for (const field of layout.fields) fields[field.name].value = texts[field.name];
  }

  // The actions: each one's button or menu item, enabled or disabled with the model's reason.
  function actionByName(name) {
    return layout.actions.find((action) => action.name === name);
  }

  function describe(action) {
    return action.keys.length > 0 ? `${action.help} (${action.keysText})` : action.help;
  }

  function actionButton(action, role = null) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = action.caption;
    button.dataset.action = action.name;
    if (role) button.setAttribute('role', role);
    button.addEventListener('click', () => {
      closeMenu();
      run(action.name);
    });
    actionElements.push(button);
    return button;
  }

  function updateActions() {
    for (const element of actionElements) {
      if (!element.isConnected) continue;
      const action = actionByName(element.dataset.action);
      const reason = core.unavailableReason(action.name);
      element.disabled = reason !== null;
      const title = reason ?? describe(action);
      if (element.title !== title) element.title = title;
    }
  }

  // The bar under the chart: the page's two downloads for "Save chart", then a button for every
  // other action of the chart's menu, and the menu itself.
  function buildActionBar() {
    const save = actionByName('save-chart');
    for (const [button, format] of [[savePng, 'png'], [saveSvg, 'svg']]) {
      button.dataset.action = save.name;
      button.addEventListener('click', () => run(save.name, format));
      actionElements.push(button);
    }
    for (const action of layout.actions) {
      if (action.menuGroup > 0 && action !== save) {
        const button = actionButton(action);
        button.id = 'action-' + action.name;
        actionBar.appendChild(button);
      }
    }
    const menu = actionButton(actionByName('context-menu'));
    menu.setAttribute('aria-haspopup', 'menu');
    menu.id = 'action-' + menu.dataset.action;
    actionBar.appendChild(menu);
    const chartKeys = layout.actions.filter((action) => action.scope === 'chart')
      .flatMap((action) => action.keys);
    edgeCanvas.setAttribute('aria-keyshortcuts', chartKeys.map(ariaShortcut).join(' '));
  }

  // A chord as ARIA names its keys: "Ctrl+C" is "Control+C", "Shift+Up" "Shift+ArrowUp".
  function ariaShortcut(keys) {
    return keys.split('+').map((part) => ({ Ctrl: 'Control', Up: 'ArrowUp', Down: 'ArrowDown',
      Menu: 'ContextMenu' })[part] ?? part).join('+');
  }

  // What the model asks of the page while it does an action.
  const host = {
    copyText(text) {
      copyText(text).then((copied) => { if (!copied) tell('The text could not be copied.'); });
    },
    link(address) {
      return location.href.replace(/#.*$/, '') + '#' + address;
    },
    saveChart() {
      if (saveFormat) downloadChart(saveFormat);
      else saveDialog.showModal();
    },
    printChart() {
      preparePrint();
      window.print();
    },
    showSweepTable(view) {
      sweepEvery.checked = view.every;
      fillSweepTable(view);
      if (!sweepDialog.open) sweepDialog.showModal();
    },
    showDialTemplate(start) {
      window.nomogramDialTemplate.show(core, start, { download });
    },
    showHelp(title, text) {
      showInfo(title, text);
    },
    showAbout(title, text) {
      showInfo(title, text);
    },
    showContextMenu() {
      openMenu();
    },
    tell,
    stop() {
      showCleared();
      addPendingAddress();
      history.pushState(null, '', location.pathname + location.search);
      // A page may not close a tab the user opened; where the browser lets it, it closes.
      window.close();
    },
    fieldsChanged() {
      showFieldTexts();
    },
    edgeChanged() {
      showEdge();
      keepEdgeInAddress();
    },
  };

  let saveFormat = null; // the page's form of "Save chart" a download button asked for

  function run(name, format = null) {
    page.ran.push(name);
    tell('');
    saveFormat = format;
    try {
      core.perform(name, host);
    } finally {
      saveFormat = null;
    }
    updateActions();
  }

  function showInfo(title, text) {
    document.getElementById('info-title').textContent = title;
    document.getElementById('info-text').textContent = text;
    if (!infoDialog.open) infoDialog.showModal();
  }

  function showPixels(drawn) {
    const size = drawn.size;
    const image = new ImageData(new Uint8ClampedArray(drawn.rgba.buffer, drawn.rgba.byteOffset,
                                                      size * size * 4), size, size);
    areaCanvas.getContext('2d').putImageData(image, 0, 0);
  }

  // Shown at another size than its pixels (another device pixel ratio, or zoomed) the chart would
  // be scaled and blurred: the same chart as vector graphics is drawn over it, sharp at any size.
  function sharpCopyNeeded() {
    return window.devicePixelRatio !== 1 || shownSize !== layout.area.size;
  }

  function showSharpCopy() {
    if (svgOverlay) {
      URL.revokeObjectURL(svgOverlay.src);
      svgOverlay.remove();
      svgOverlay = null;
    }
    if (!sharpCopyNeeded()) return;
    const svg = core.chartSvg();
    if (svg === null) return;
    svgOverlay = document.createElement('img');
    svgOverlay.id = 'area-svg';
    svgOverlay.alt = '';
    svgOverlay.src = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
    areaStage.appendChild(svgOverlay);
  }

  // The page as it opened: no chart, the layout's labels over the empty area.
  function showCleared() {
    const context = areaCanvas.getContext('2d');
    context.fillStyle = '#ffffff';
    context.fillRect(0, 0, areaCanvas.width, areaCanvas.height);
    areaLabels.hidden = false;
    showSharpCopy();
    showEdge();
    nameChartInTitle();
    updateActions();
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

  function addressNow() {
    const address = core.address();
    return address === null ? null : '#' + address;
  }

  // The tab's title names the chart from the frame after it: setting it costs the browser more
  // than drawing the chart does.
  let titleScheduled = false;

  function nameChartInTitle() {
    if (titleScheduled) return;
    titleScheduled = true;
    requestAnimationFrame(() => setTimeout(() => {
      titleScheduled = false;
      const chart = shown();
      for (const button of document.querySelectorAll('.chart-button')) {
        const pressed = String(button.dataset.name === chart?.chart);
        if (button.getAttribute('aria-pressed') !== pressed) {
          button.setAttribute('aria-pressed', pressed);
        }
      }
      const title = chart ? 'nomogram: ' + chart.chart : 'nomogram';
      if (document.title !== title) document.title = title;
    }));
  }

  // Shows what a drawing came to: its pixels first, while their view of the module's memory
  // holds, then its recommendations, the (new chart's absent) edge and the actions.
  function showDrawn(drawn) {
    if (drawn.drewAnything) {
      showPixels(drawn);
      areaLabels.hidden = true;
      showSharpCopy();
    }
    if (drawn.recommendations) {
      for (const [field, caption] of Object.entries(drawn.recommendations)) {
        if (recommendations[field]) showRecommendation(field, caption);
      }
    }
    showEdge();
    nameChartInTitle();
    updateActions();
  }

  // Draws the chart with the field texts; `how` is 'push' for a click (a step back returns to
  // the chart before), 'none' otherwise.
  function draw(chart, texts, how) {
    const started = performance.now();
    const drawn = core.drawChart(chart, texts);
    if (drawn.error) {
      tell(drawn.error);
      return;
    }
    showDrawn(drawn);
    if (how === 'push' && drawn.drewAnything) addAddressLater(addressNow());
    tell('');
    page.lastDrawMs = performance.now() - started;
    if (drawn.failure !== null) reportFailure(drawn.failure);
  }

  // A message quoting a long text the user typed is cut with an ellipsis, keeping what the
  // buttons do after it in view.
  const longestMessage = 400;

  function shortened(message) {
    const characters = [...message];
    return characters.length > longestMessage
      ? characters.slice(0, longestMessage).join('') + '\u2026' : message;
  }

  // The model's report of a failed chart. OK (and Esc) keeps what the chart drew; Cancel takes
  // the chart away, the page back as it opened.
  function reportFailure(report) {
    document.getElementById('failure-title-text').textContent = report.title;
    document.getElementById('failure-text').textContent =
      report.text.split('\n\n').map(shortened).join('\n\n');
    document.getElementById('failure-ok').textContent = report.okCaption;
    document.getElementById('failure-cancel').textContent = report.cancelCaption;
    failureDialog.returnValue = 'ok';
    failureDialog.showModal();
  }

  failureDialog.addEventListener('close', () => {
    if (failureDialog.returnValue !== 'cancel') return;
    core.clearChart();
    showCleared();
    addPendingAddress();
    history.pushState(null, '', location.pathname + location.search);
  });

  // Opens the page's address: what could be read of it is drawn, and what was wrong is told.
  // `how` is 'replace' on opening (the address becomes the one of what is shown), 'none' for a
  // step back or forward.
  function showAddress(how) {
    if (location.hash === '' || location.hash === '#') {
      core.clearChart();
      showCleared();
      return;
    }
    const opened = core.openAddress(location.hash);
    showDrawn(opened.drawn);
    showFieldTexts();
    tell(opened.problems.map(shortened).join(' '));
    const address = addressNow();
    if (how === 'replace' && address !== null && location.hash !== address) {
      addPendingAddress();
      history.replaceState(null, '', address);
    }
    if (opened.drawn.failure !== null) reportFailure(opened.drawn.failure);
  }

  // The straight edge over the chart, in the chart area's pixels (the model's points are in the
  // client area's, where the chart area starts at (area.left, area.top)). The readout's text and
  // the edge's line keep their size on screen whatever the zoom: on a phone the chart is shown
  // smaller than its pixels.
  const readoutFontPixels = 12;
  const readoutLinePixels = 15;

  // The part of the chart area in view, in client-area pixels.
  function visibleArea() {
    const box = edgeCanvas.getBoundingClientRect();
    const view = areaBox.getBoundingClientRect();
    const scale = layout.area.size / box.width;
    const left = Math.max(0, view.left - box.left, -box.left) * scale;
    const top = Math.max(0, view.top - box.top, -box.top) * scale;
    const right = Math.min(box.width, view.right - box.left, window.innerWidth - box.left) * scale;
    const bottom = Math.min(box.height, view.bottom - box.top,
      window.innerHeight - box.top) * scale;
    return { left: Math.floor(left) + layout.area.left, top: Math.floor(top) + layout.area.top,
      width: Math.max(0, Math.ceil(right - left)), height: Math.max(0, Math.ceil(bottom - top)) };
  }

  // The edge's canvas has a pixel for each of the screen's, so that the edge and its readout are
  // as sharp as the chart under them (up to a size a browser keeps without trouble); its drawing
  // stays in the chart area's pixels.
  const largestEdgeCanvas = 4096;

  function edgeContext() {
    const ratio = window.devicePixelRatio || 1;
    const pixels = Math.min(largestEdgeCanvas, Math.round(shownSize * ratio));
    if (edgeCanvas.width !== pixels) edgeCanvas.width = edgeCanvas.height = pixels;
    const context = edgeCanvas.getContext('2d');
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.clearRect(0, 0, edgeCanvas.width, edgeCanvas.height);
    context.setTransform(pixels / layout.area.size, 0, 0, pixels / layout.area.size, 0, 0);
    return context;
  }

  let edgeOnCanvas = false; // whether the edge's canvas holds an edge
  let readoutOnPage = null; // the readout box drawn, in client-area pixels

  function showEdge() {
    setText(readoutStatus, core.readoutDescription());
    const state = core.edgeState();
    readoutOnPage = null;
    // A canvas with nothing on it needs no clearing (a new chart comes without an edge).
    if (!state && !edgeOnCanvas) return;
    const context = edgeContext();
    edgeOnCanvas = state !== null;
    if (!state) return;
    const paint = layout.paint;
    const dx = layout.area.left;
    const dy = layout.area.top;
    const [x1, y1, x2, y2] = state.line;
    context.save();
    const chartPixelsPerScreenPixel = layout.area.size / shownSize;
    context.strokeStyle = paint.edge;
    context.lineWidth = Math.max(1, chartPixelsPerScreenPixel);
    // Through the middles of the pixels, so that the line is one pixel wide.
    context.beginPath();
    context.moveTo(Math.round(x1 - dx) + 0.5, Math.round(y1 - dy) + 0.5);
    context.lineTo(Math.round(x2 - dx) + 0.5, Math.round(y2 - dy) + 0.5);
    context.stroke();
    context.font = `${readoutFontPixels * chartPixelsPerScreenPixel}px sans-serif`;
    const visible = visibleArea();
    const laid = core.readoutBox((text) => Math.ceil(context.measureText(text).width),
      Math.round(readoutLinePixels * chartPixelsPerScreenPixel), visible.left, visible.top,
      visible.width, visible.height);
    // The pinned end is marked with the model's square, as the window marks it.
    if (laid?.pinMark) {
      const mark = laid.pinMark;
      context.fillStyle = paint.edge;
      context.fillRect(mark.left - dx, mark.top - dy, mark.width, mark.height);
    }
    if (laid) {
      const box = laid.box;
      readoutOnPage = box;
      context.fillStyle = paint.readoutFill;
      context.globalAlpha = paint.readoutFillOpacity;
      context.fillRect(box.left - dx, box.top - dy, box.width, box.height);
      context.globalAlpha = 1;
      context.strokeRect(box.left - dx + 0.5, box.top - dy + 0.5, box.width - 1, box.height - 1);
      context.fillStyle = paint.readoutText;
      context.textBaseline = 'top';
      let y = laid.firstLineTop - dy;
      for (const line of laid.lines) {
        context.fillText(line.caption, laid.captionLeft - dx, y);
        context.fillText(line.value, laid.valueLeft - dx, y);
        y += laid.lineHeight;
      }
    }
    context.restore();
  }

  // The address keeps the edge laid, so that a link shows the same reading.
  function keepEdgeInAddress() {
    const address = addressNow();
    if (address === null) return;
    addPendingAddress();
    if (location.hash !== address) history.replaceState(null, '', address);
  }

  // After the pointer or a key moved the edge.
  function edgeMoved() {
    showEdge();
    keepEdgeInAddress();
    updateActions();
  }

  // A pointer position in client-area pixels, whatever the chart area's size on screen.
  function clientPoint(event) {
    const box = edgeCanvas.getBoundingClientRect();
    return [(event.clientX - box.left) * layout.area.size / box.width + layout.area.left,
      (event.clientY - box.top) * layout.area.size / box.height + layout.area.top];
  }

  // A press on the chart: the edge starts there, or its free end goes there when an end is
  // pinned.
  function pressEdge(point, shift) {
    const wasPinned = core.edgeState()?.pinned;
    core.edgePress(...point, shift);
    if (wasPinned) edgeMoved();
    else showEdge();
  }

  function releaseEdge(point, shift) {
    if (!core.edgeDragging()) return;
    if (point) core.edgeDrag(...point, shift);
    core.edgeRelease();
    edgeMoved();
  }

  // Touch: one finger lays the edge, two move and zoom the chart. A finger lays the edge only
  // once it moves (or lifts, as a tap), so that a second finger landing a moment later starts a
  // gesture instead, and the edge stays as it was.
  const touches = new Map();  // pointer id -> its last place in the window
  let waitingTouch = null;    // the first finger, not yet laying the edge: where it landed
  let gesture = null;         // two fingers: where they were, the zoom and scroll then
  let touchesSpent = false;   // after a gesture, until every finger is lifted
  const touchSlop = 8;        // CSS pixels a finger may wander before it lays the edge

  function touchPair() {
    const [a, b] = [...touches.values()];
    return { x: (a.x + b.x) / 2, y: (a.y + b.y) / 2,
      distance: Math.max(1, Math.hypot(a.x - b.x, a.y - b.y)) };
  }

  function touchDown(event) {
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (touches.size === 1 && !touchesSpent) {
      waitingTouch = { id: event.pointerId, x: event.clientX, y: event.clientY,
        point: clientPoint(event) };
      return;
    }
    waitingTouch = null;
    touchesSpent = true;
    // A second finger after the first had begun to lay an edge: that edge ends where it is.
    releaseEdge(null, false);
    if (touches.size === 2) gesture = { ...touchPair(), zoom, shown: shownSize };
  }

  function touchMove(event) {
    if (!touches.has(event.pointerId)) return;
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (gesture && touches.size === 2) {
      const now = touchPair();
      const box = areaBox.getBoundingClientRect();
      // The chart's point under the fingers' middle stays under it.
      const fractionX = (areaBox.scrollLeft + gesture.x - box.left) / shownSize;
      const fractionY = (areaBox.scrollTop + gesture.y - box.top) / shownSize;
      setZoom(gesture.zoom * now.distance / gesture.distance);
      const wantedLeft = fractionX * shownSize - (now.x - box.left);
      const wantedTop = fractionY * shownSize - (now.y - box.top);
      areaBox.scrollLeft = wantedLeft;
      areaBox.scrollTop = wantedTop;
      // What the chart's box cannot scroll, the page does.
      window.scrollBy(wantedLeft - areaBox.scrollLeft, wantedTop - areaBox.scrollTop);
      gesture = { ...now, zoom, shown: shownSize };
      return;
    }
    if (waitingTouch?.id === event.pointerId) {
      if (Math.hypot(event.clientX - waitingTouch.x, event.clientY - waitingTouch.y) < touchSlop) {
        return;
      }
      pressEdge(waitingTouch.point, false);
      waitingTouch = null;
    }
    if (core.edgeDragging()) {
      core.edgeDrag(...clientPoint(event), false);
      showEdge();
    }
  }

  function touchUp(event, cancelled) {
    if (!touches.delete(event.pointerId)) return;
    if (waitingTouch?.id === event.pointerId && !cancelled) {
      pressEdge(waitingTouch.point, false);
      releaseEdge(waitingTouch.point, false);
    } else if (!touchesSpent) {
      releaseEdge(cancelled ? null : clientPoint(event), false);
    }
    waitingTouch = null;
    if (touches.size < 2) gesture = null;
    if (touches.size === 0) touchesSpent = false;
  }

  edgeCanvas.addEventListener('pointerdown', (event) => {
    if (!shown()) return;
    if (event.pointerType === 'touch') {
      touchDown(event);
      return;
    }
    if (event.button !== 0) return;
    edgeCanvas.focus({ preventScroll: true });
    edgeCanvas.setPointerCapture(event.pointerId);
    pressEdge(clientPoint(event), event.shiftKey);
  });
  edgeCanvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'touch') {
      touchMove(event);
      return;
    }
    if (!core.edgeDragging() && !core.edgeState()?.pinned) return;
    core.edgeDrag(...clientPoint(event), event.shiftKey);
    showEdge();
  });
  edgeCanvas.addEventListener('pointerup', (event) => {
    if (event.pointerType === 'touch') {
      touchUp(event, false);
      return;
    }
    if (event.button !== 0) return;
    releaseEdge(clientPoint(event), event.shiftKey);
  });
  edgeCanvas.addEventListener('pointercancel', (event) => {
    if (event.pointerType === 'touch') touchUp(event, true);
    else releaseEdge(null, false);
  });

  // The zoom: 1 fits the chart to its box's width; the box scrolls over the chart zoomed in.
  // Readings stay in the chart's own pixels, whatever the zoom.
  const zoomSteps = [1, 1.5, 2, 3, 4, 6];
  const zoomLevel = document.getElementById('zoom-level');
  let zoom = 1;
  let shownSize = 0; // the chart's size on screen, in CSS pixels

  function fitSize() {
    return Math.min(layout.area.size, areaBox.getBoundingClientRect().width || layout.area.size);
  }

  function setZoom(wanted) {
    zoom = Math.min(zoomSteps.at(-1), Math.max(1, wanted));
    const size = Math.round(fitSize() * zoom);
    if (size === shownSize) return;
    const neededSharpCopy = shownSize > 0 && sharpCopyNeeded();
    shownSize = size;
    areaStage.style.setProperty('--shown-size', size + 'px');
    setText(zoomLevel, zoom === 1 ? '' : Math.round(zoom * 100) + ' %');
    if (neededSharpCopy !== sharpCopyNeeded() || (sharpCopyNeeded() && !svgOverlay)) {
      showSharpCopy();
    }
    showEdge();
  }

  // A zoom button keeps the middle of the chart's box in place.
  function stepZoom(direction) {
    const box = areaBox.getBoundingClientRect();
    const middleX = (areaBox.scrollLeft + box.width / 2) / shownSize;
    const middleY = (areaBox.scrollTop + box.height / 2) / shownSize;
    const next = direction > 0 ? zoomSteps.find((step) => step > zoom + 0.01)
      : zoomSteps.findLast((step) => step < zoom - 0.01);
    setZoom(next ?? (direction > 0 ? zoomSteps.at(-1) : 1));
    areaBox.scrollLeft = middleX * shownSize - box.width / 2;
    areaBox.scrollTop = middleY * shownSize - box.height / 2;
  }

  document.getElementById('zoom-in').addEventListener('click', () => stepZoom(1));
  document.getElementById('zoom-out').addEventListener('click', () => stepZoom(-1));
  document.getElementById('zoom-fit').addEventListener('click', () => setZoom(1));

  // A double click pins the edge's end to the scale there; the other end follows the pointer.
  edgeCanvas.addEventListener('dblclick', (event) => {
    if (!shown()) return;
    core.edgePin(...clientPoint(event), event.shiftKey);
    edgeMoved();
  });
  let menuAt = null; // where the pointer asked for the menu, in the window's pixels
  edgeCanvas.addEventListener('contextmenu', (event) => {
    event.preventDefault();
    menuAt = { x: event.clientX, y: event.clientY };
    run('context-menu');
    menuAt = null;
  });

  // The keys of the action table: where the focus is decides between the chart's keys and the
  // page's. A text the user selected is copied as the browser copies it.
  function selectedText() {
    const focused = document.activeElement;
    if (focused instanceof HTMLInputElement) {
      return focused.selectionStart !== focused.selectionEnd;
    }
    return String(window.getSelection()) !== '';
  }

  document.addEventListener('keydown', (event) => {
    if (core === null || event.defaultPrevented || event.altKey) return;
    if (document.querySelector('dialog[open]') || !chartMenu.hidden) return;
    const name = core.actionForKey(event.key, event.shiftKey, event.ctrlKey || event.metaKey,
      document.activeElement === edgeCanvas);
    if (name === null || (name === 'copy-readings' && selectedText())) return;
    event.preventDefault();
    run(name);
  });

  window.addEventListener('resize', () => {
    setZoom(zoom);
    showEdge();
  });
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
  areaBox.addEventListener('scroll', () => showEdge());

  // The chart's menu, made from the action table's menu groups: beside the readout when an edge
  // is laid, where the pointer asked for it, or over the chart.
  function buildMenu() {
    let group = null;
    for (const action of layout.actions.filter((candidate) => candidate.menuGroup > 0)) {
      if (group !== null && action.menuGroup !== group) {
        const separator = document.createElement('div');
        separator.setAttribute('role', 'separator');
        chartMenu.appendChild(separator);
      }
      group = action.menuGroup;
      chartMenu.appendChild(actionButton(action, 'menuitem'));
    }
  }

  function menuItems() {
    return [...chartMenu.querySelectorAll('[role="menuitem"]:not(:disabled)')];
  }

  function openMenu() {
    updateActions();
    const box = edgeCanvas.getBoundingClientRect();
    const scale = box.width / layout.area.size;
    let at = menuAt;
    if (!at && readoutOnPage) {
      at = { x: box.left + (readoutOnPage.left - layout.area.left + readoutOnPage.width) * scale,
        y: box.top + (readoutOnPage.top - layout.area.top) * scale };
    }
    at ??= { x: box.left + box.width / 4, y: box.top + box.height / 4 };
    chartMenu.hidden = false;
    const menu = chartMenu.getBoundingClientRect();
    chartMenu.style.left = Math.max(0, Math.min(at.x, window.innerWidth - menu.width)) + 'px';
    chartMenu.style.top = Math.max(0, Math.min(at.y, window.innerHeight - menu.height)) + 'px';
    menuReturn = document.activeElement;
    menuItems()[0]?.focus();
  }

  let menuReturn = null;

  function closeMenu() {
    if (chartMenu.hidden) return;
    chartMenu.hidden = true;
    menuReturn?.focus?.({ preventScroll: true });
    menuReturn = null;
  }

  chartMenu.addEventListener('keydown', (event) => {
    const items = menuItems();
    const at = items.indexOf(document.activeElement);
    const moves = { ArrowDown: 1, ArrowUp: -1 };
    if (event.key in moves) {
      event.preventDefault();
      items[(at + moves[event.key] + items.length) % items.length]?.focus();
    } else if (event.key === 'Home' || event.key === 'End') {
      event.preventDefault();
      items[event.key === 'Home' ? 0 : items.length - 1]?.focus();
    } else if (event.key === 'Escape' || event.key === 'Tab') {
      event.preventDefault();
      closeMenu();
    }
  });
  document.addEventListener('pointerdown', (event) => {
    if (!chartMenu.hidden && !chartMenu.contains(event.target)) closeMenu();
  }, true);

  function download(bytes, name, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  const fileTypes = { png: 'image/png', svg: 'image/svg+xml' };

  function downloadChart(format) {
    const file = core.savedFile(format);
    if (file) download(file.bytes, file.name, fileTypes[format]);
  }

  for (const format of Object.keys(fileTypes)) {
    document.getElementById('save-chart-' + format).addEventListener('click', () => {
      saveDialog.close();
      downloadChart(format);
    });
  }
  document.getElementById('save-chart-cancel').addEventListener('click', () => saveDialog.close());
  document.getElementById('info-close').addEventListener('click', () => infoDialog.close());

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

  sweepEvery.addEventListener('change', () => {
    const table = core.sweepTable(sweepEvery.checked);
    if (table.error) sweepStatus.textContent = table.error;
    else fillSweepTable(table);
  });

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
      (document.querySelector('dialog[open]') ?? document.body).appendChild(area);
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

  document.getElementById('sweep-copy').addEventListener('click', copySweepTable);
  document.getElementById('sweep-save').addEventListener('click', () => {
    if (sweepShown) download(sweepShown.csv, sweepShown.csvFileName, 'text/csv');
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

  // The printed chart is one drawing, the file Save SVG writes: the chart with its straight edge
  // drawn into it, 170 mm wide. Layers over a chart print apart from it, and some PDF readers
  // lose the chart under them.
  function preparePrint() {
    const file = shown() ? core.savedFile('svg') : null;
    if (!file) {
      printChart.replaceChildren();
      return;
    }
    const svg = new DOMParser().parseFromString(new TextDecoder().decode(file.bytes),
      'image/svg+xml').documentElement;
    printChart.replaceChildren(document.importNode(svg, true));
  }

  window.addEventListener('beforeprint', preparePrint);
  window.addEventListener('afterprint', () => printChart.replaceChildren());

  const page = {
    ready: null,
    lastDrawMs: null,
    // The names of the actions run, in order: what the keys, buttons and menu items asked for.
    ran: [],
    shown: () => shown(),
    edge: () => core.edgeState(),
    layout: () => layout,
    unavailableReason: (name) => core.unavailableReason(name),
    draw: (chart, texts) => draw(chart, texts, 'push'),
    preparePrint: () => preparePrint(),
  };
  window.nomogramPage = page;

  page.ready = createNomogram().then((module) => {
    core = module;
    core.setDecimalSeparator(decimalSeparator);
    layout = core.pageLayout();
    applyGeometry();
    setZoom(1);
    // The chart's box also narrows with no resize of the window: when the page, built below,
    // gains a scroll bar that takes room (where scroll bars are not drawn over the page).
    new ResizeObserver(() => setZoom(zoom)).observe(areaBox);
    buildControls();
    buildActionBar();
    buildMenu();
    showCleared();
    window.addEventListener('popstate', () => {
      // A step back before the click's address was added leaves that click out of the history.
      pendingAddress = null;
      showAddress('none');
    });
    showAddress('replace');
    document.body.dataset.ready = 'true';
    // Offline once opened over http; a page opened from disk has its files already.
    if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
      navigator.serviceWorker.register('service-worker.js').catch(() => {});
    }
  });
})();
