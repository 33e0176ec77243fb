'use strict';
// The page's "Dial template..." dialog: the dial's kind, its site and the paper as the model's
// fields (dialTemplateFields), a preview, Save as SVG or PDF (the bytes of `nomogram dial`) and
// Print at true scale. An hour line, clicked on the preview or chosen in the "Hour line" list and
// laid with its button, opens the chart that explains it with the straight edge laid (the address
// the model writes, put in the page's address). page.js opens it through
// window.nomogramDialTemplate.show when the model asks the page to.
(function () {
  let dialog = null;
  let core = null;
  let page = null;
  const inputs = {};
  // The sheet's size in mm, as the preview's SVG gives it, for a click's point on it.
  let sheet = null;
  // The address of the chosen hour line's edge; null where none is laid.
  let edgeAddress = null;
  // The first afternoon hour, chosen when the list has no line chosen before.
  const firstChosenMinutes = 60;
  const mimeTypes = { svg: 'image/svg+xml', pdf: 'application/pdf' };

  function labelled(text, control) {
    const label = document.createElement('label');
    const caption = document.createElement('span');
    caption.textContent = text;
    label.append(caption, control);
    return label;
  }

  function select(name, options) {
    const box = document.createElement('select');
    box.id = 'dial-' + name;
    for (const [value, text] of options) box.add(new Option(text, value));
    inputs[name] = box;
    return box;
  }

  function text(name, mode) {
    const input = document.createElement('input');
    input.id = 'dial-' + name;
    input.type = 'text';
    if (mode) input.inputMode = mode;
    inputs[name] = input;
    return input;
  }

  function button(id, caption, onClick) {
    const element = document.createElement('button');
    element.type = 'button';
    element.id = id;
    element.textContent = caption;
    element.addEventListener('click', onClick);
    return element;
  }

  function build() {
    const choices = core.dialTemplateChoices();
    dialog = document.createElement('dialog');
    dialog.id = 'dial-template';
    dialog.setAttribute('aria-labelledby', 'dial-title');
    const title = document.createElement('h2');
    title.id = 'dial-title';
    const captions = choices.captions;
    title.textContent = captions.title;
    const fields = document.createElement('div');
    fields.id = 'dial-fields';
    const decimal = 'decimal';
    fields.append(
      labelled(captions.kind, select('kind', choices.kinds.map((kind) => [kind.name, kind.title]))),
      labelled(captions.latitude, text('latitude', decimal)),
      labelled(captions.declination, text('declination', decimal)),
      labelled(captions.facing, select('facing', choices.facings.map((name) => [name, name]))),
      labelled(captions.size, text('size', decimal)),
      labelled(captions.paper, select('paper', choices.papers.map((name) => [name, name.toUpperCase()]))),
      labelled(captions.every,
        select('every', choices.every.map((step) => [String(step.minutes), step.caption]))),
      labelled(captions.place, text('place')));
    inputs.size.placeholder = captions.sizePlaceholder;
    const problem = document.createElement('p');
    problem.id = 'dial-problem';
    problem.setAttribute('role', 'status');
    const preview = document.createElement('div');
    preview.id = 'dial-preview';
    preview.addEventListener('click', previewClicked);
    const hourLine = document.createElement('select');
    hourLine.id = 'dial-hour-line';
    hourLine.addEventListener('change', updateEdge);
    const edge = document.createElement('div');
    edge.id = 'dial-edge';
    const edgeNote = document.createElement('p');
    edgeNote.id = 'dial-edge-note';
    edgeNote.setAttribute('role', 'status');
    edge.append(labelled(captions.hourLine, hourLine),
      button('dial-lay-edge', captions.layEdge, layEdge), edgeNote);
    const menu = document.createElement('menu');
    menu.append(
      button('dial-save-svg', 'Save SVG', () => save('svg')),
      button('dial-save-pdf', 'Save PDF', () => save('pdf')),
      button('dial-print', 'Print...', print),
      button('dial-close', 'Close', () => dialog.close()));
    dialog.append(title, fields, problem, preview, edge, menu);
    document.body.appendChild(dialog);
    for (const input of Object.values(inputs)) input.addEventListener('input', update);
    dialog.kinds = choices.kinds;
    dialog.previewText = `${captions.preview}. ${captions.previewHint}`;
  }

  function fields() {
    return Object.fromEntries(Object.entries(inputs).map(([name, input]) => [name, input.value]));
  }

  // The template of the fields, or why there is none, told in the dialog.
  function made(format) {
    const file = core.dialTemplate(fields(), format);
    document.getElementById('dial-problem').textContent = file.error ?? '';
    for (const id of ['dial-save-svg', 'dial-save-pdf', 'dial-print']) {
      document.getElementById(id).disabled = Boolean(file.error);
    }
    return file.error ? null : file;
  }

  function update() {
    const kind = dialog.kinds.find((candidate) => candidate.name === inputs.kind.value);
    inputs.declination.disabled = !kind?.readsDeclination;
    inputs.facing.disabled = !kind?.readsFacing;
    const file = made('svg');
    const preview = document.getElementById('dial-preview');
    const shown = preview.querySelector('img');
    if (shown) URL.revokeObjectURL(shown.src);
    if (!file) {
      preview.replaceChildren();
      sheet = null;
      updateHourLines();
      return;
    }
    const image = document.createElement('img');
    image.alt = dialog.previewText;
    image.src = URL.createObjectURL(new Blob([file.bytes], { type: mimeTypes.svg }));
    preview.replaceChildren(image);
    const viewBox = new TextDecoder().decode(file.bytes).match(/viewBox="0 0 ([\d.]+) ([\d.]+)"/);
    sheet = viewBox ? { width: Number(viewBox[1]), height: Number(viewBox[2]) } : null;
    updateHourLines();
  }

  // The template's hour lines in the list, the one chosen before kept where it still is.
  function updateHourLines() {
    const list = document.getElementById('dial-hour-line');
    const chosen = list.value;
    list.replaceChildren(...core.dialHourLines(fields()).map((line) =>
      new Option(line.time, String(line.minutes))));
    const kept = [...list.options].find((option) => option.value === chosen) ??
      [...list.options].find((option) => option.value === String(firstChosenMinutes)) ??
      list.options[0];
    if (kept) kept.selected = true;
    list.disabled = list.options.length === 0;
    updateEdge();
  }

  // The chosen line's note, and whether its edge can be laid.
  function updateEdge() {
    const list = document.getElementById('dial-hour-line');
    const edge = list.value === '' ? { address: null, note: '' }
      : core.dialHourLineEdge(fields(), Number(list.value));
    edgeAddress = edge.address;
    document.getElementById('dial-edge-note').textContent = edge.note;
    document.getElementById('dial-lay-edge').disabled = edgeAddress === null;
  }

  // The page opens the address as any other; the dialog closes so that the chart shows.
  function layEdge() {
    if (edgeAddress === null) return;
    const address = '#' + edgeAddress;
    dialog.close();
    if (location.hash === address) return;
    location.hash = address;
  }

  // A click on the preview's image at a point of the sheet chooses the line nearest it there and
  // lays its edge.
  function previewClicked(event) {
    const image = event.target.closest('img');
    if (!image || !sheet) return;
    const box = image.getBoundingClientRect();
    const x = (event.clientX - box.left) / box.width * sheet.width;
    const y = (event.clientY - box.top) / box.height * sheet.height;
    const minutes = core.dialHourLineAt(fields(), x, y);
    if (minutes === null) return;
    const list = document.getElementById('dial-hour-line');
    list.value = String(minutes);
    updateEdge();
    layEdge();
  }

  function save(format) {
    const file = made(format);
    if (file) page.download(file.bytes, file.fileName, mimeTypes[format]);
  }

  // The SVG alone in a document of its own, on pages of the template's paper with no margin, so
  // that a millimetre of the template prints as one: a sheet larger than the paper on as many
  // pages as the PDF takes, each showing its part of the sheet. Null without a template.
  function printDocument() {
    const file = made('svg');
    const pages = file ? core.dialTemplatePages(fields()) : null;
    if (!pages) return null;
    const svg = new TextDecoder().decode(file.bytes).replace(/^<\?xml[^>]*>\s*/, '');
    const width = `${pages.paperWidth}mm`;
    const height = `${pages.paperHeight}mm`;
    let body = '';
    for (let row = 0; row < pages.rows; ++row) {
      for (let column = 0; column < pages.columns; ++column) {
        body += `<div class="page"><div style="left: -${column * pages.paperWidth}mm; ` +
          `top: -${row * pages.paperHeight}mm">${svg}</div></div>`;
      }
    }
    return '<!DOCTYPE html><style>@page { size: ' + width + ' ' + height + '; margin: 0 }' +
      ' html, body { margin: 0 }' +
      ' .page { width: ' + width + '; height: ' + height + '; overflow: hidden;' +
      ' position: relative; break-after: page }' +
      ' .page:last-child { break-after: auto }' +
      ' .page > div { position: absolute } svg { display: block }</style>' + body;
  }

  // The document printed from a frame of its own.
  function print() {
    const html = printDocument();
    if (html === null) return;
    const frame = document.createElement('iframe');
    frame.id = 'dial-print-frame';
    frame.setAttribute('aria-hidden', 'true');
    frame.srcdoc = html;
    frame.addEventListener('load', () => {
      frame.contentWindow.addEventListener('afterprint', () => frame.remove());
      frame.contentWindow.print();
    });
    document.body.appendChild(frame);
  }

  window.nomogramDialTemplate = {
    // Opens the dialog on the fields the model starts from; `pageCore` is the page's core,
    // `pageActions` page.js's { download }.
    show(pageCore, start, pageActions) {
      core = pageCore;
      page = pageActions;
      if (!dialog) build();
      for (const [name, value] of Object.entries(start)) inputs[name].value = value;
      update();
      if (!dialog.open) dialog.showModal();
    },
    // What Print prints for the dialog's fields, as an HTML document; null without a template.
    printDocument: () => (dialog ? printDocument() : null),
  };
})();
