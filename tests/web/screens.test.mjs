// The page on a desktop's screen and a phone's: no text cut off, the chart within the screen's
// width, a finger laying the edge and two fingers moving the chart without touching the edge, and
// the page as a screen reader meets it.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { forEachBrowser, openPage, startBrowser } from './browser.mjs';

const hdialAddress = '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60';
const screens = {
  desktop: { width: 1280, height: 900, deviceScaleFactor: 1 },
  phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  narrowest: { width: 320, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
};

forEachBrowser((engine) => {
  const chromiumOnly = { skip: engine.onlyInChromium };
  let browser;
  let page;

  before(async () => {
    ({ browser, page } = await startBrowser(engine));
  });

  after(async () => {
    await browser?.close();
  });

  // Every shown element whose own text reaches past its box, and how wide the page is.
  function overflows() {
    return page.evaluate(() => {
      const cut = [];
      for (const element of document.body.querySelectorAll('*')) {
        if (element.closest('dialog:not([open]), [hidden], .unseen, .skip-link, script')) continue;
        const text = [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE &&
          node.textContent.trim() !== '');
        if (text.length === 0) continue;
        const box = element.getBoundingClientRect();
        const range = document.createRange();
        range.selectNodeContents(element);
        const inked = range.getBoundingClientRect();
        if (inked.left < box.left - 1 || inked.right > box.right + 1 ||
            element.scrollWidth > element.clientWidth + 1 &&
            getComputedStyle(element).overflowX !== 'visible') {
          cut.push(`${element.tagName}#${element.id}: ${element.textContent.slice(0, 40)}`);
        }
      }
      return { cut, pageWidth: document.documentElement.scrollWidth, screen: window.innerWidth };
    });
  }

  for (const [name, screen] of Object.entries(screens)) {
    test(`on a ${name} screen no text is cut off and the chart lies within its width`, async () => {
      await page.setViewport(screen);
      // Before a chart, with an edge, a failure report of a long field, a long unknown chart name.
      for (const hash of ['', hdialAddress + '&edge=40,3', '#hdial&yDisp=' + 'x'.repeat(3000),
        '#' + 'x'.repeat(4000)]) {
        await openPage(page, hash);
        const found = await overflows();
        const dialog = await page.evaluate(() =>
          document.querySelector('dialog[open]')?.getBoundingClientRect().toJSON());
        if (dialog) assert.ok(dialog.left >= 0 && dialog.right <= screen.width, name);
        await page.evaluate(() => document.querySelector('dialog[open]')?.close('ok'));
        assert.deepEqual(found.cut, [], `${name} ${hash.slice(0, 40)}`);
        assert.ok(found.pageWidth <= found.screen,
          `${name}: the page is ${found.pageWidth} px wide`);
        const chart = await page.$eval('#area-box', (box) => box.getBoundingClientRect().toJSON());
        assert.ok(chart.left >= 0 && chart.right <= screen.width,
          `${name}: ${JSON.stringify(chart)}`);
        // Unzoomed, the chart fits its box, which shows no scroll bar.
        const box = await page.$eval('#area-box', (element) => ({ content: element.scrollWidth,
          shown: element.clientWidth, width: element.offsetWidth }));
        assert.ok(box.content <= box.shown && box.shown === box.width,
          `${name}: ${JSON.stringify(box)}`);
        // Every button and field can be hit with a finger.
        const small = await page.$$eval('#window button, #window input', (elements) => elements
          .map((element) => [element.id, element.getBoundingClientRect()])
          .filter(([, box]) => box.width > 0 && (box.width < 44 || box.height < 44))
          .map(([id]) => id));
        assert.deepEqual(small, [], name);
      }
    });
  }

  // A point of the chart area, in client-area pixels, where it is on the screen now.
  async function screenPoint(x, y) {
    return page.evaluate((cx, cy) => {
      const { area } = window.nomogramPage.layout();
      const box = document.getElementById('edge').getBoundingClientRect();
      return { x: box.left + (cx - area.left) * box.width / area.size,
        y: box.top + (cy - area.top) * box.height / area.size };
    }, x, y);
  }

  async function touch(session, type, points) {
    await session.send('Input.dispatchTouchEvent', { type,
      touchPoints: points.map(({ x, y }, id) => ({ x, y, id })) });
  }

  // Latitude 40 and 3 h on hdial, in client-area pixels.
  const from40 = [400, 437];
  const to3h = [700, 485];

  async function fingerDrag(session) {
    const start = await screenPoint(...from40);
    const end = await screenPoint(...to3h);
    await touch(session, 'touchStart', [start]);
    for (let step = 1; step <= 4; ++step) {
      await touch(session, 'touchMove', [{ x: start.x + (end.x - start.x) * step / 4,
        y: start.y + (end.y - start.y) * step / 4 }]);
    }
    await touch(session, 'touchEnd', []);
  }

  async function edgeReading() {
    const edge = await page.evaluate(() => window.nomogramPage.edge());
    return { values: edge?.values,
      exact: edge?.readout.find((line) => line.caption === 'exact')?.value,
      shown: edge?.readout.map((line) => line.value) };
  }

  test('on a phone one finger lays the edge, two move and zoom the chart and leave the edge',
    { skip: engine.lacks.touch }, async () => {
      await page.setViewport(screens.phone);
      await openPage(page, hdialAddress);
      const session = await page.createCDPSession();
      await fingerDrag(session);
      const laid = await edgeReading();
      assert.equal(laid.values, '40,3');
      assert.match(laid.exact, /^32\.7324/);
      assert.ok(laid.shown.some((value) => /^33(\.0+)?°?$/.test(value)), laid.shown.join(' '));

      // Two fingers spread apart over the chart: it grows, the edge stays.
      const middle = await screenPoint(550, 300);
      const size = () => page.$eval('#area-stage', (stage) => stage.getBoundingClientRect().width);
      const before = await size();
      await touch(session, 'touchStart', [{ x: middle.x - 30, y: middle.y }, { x: middle.x + 30,
        y: middle.y }]);
      for (let step = 1; step <= 5; ++step) {
        await touch(session, 'touchMove', [{ x: middle.x - 30 - 12 * step, y: middle.y + 6 * step },
          { x: middle.x + 30 + 12 * step, y: middle.y + 6 * step }]);
      }
      await touch(session, 'touchEnd', []);
      assert.ok(await size() > before * 1.5, `${before} px, then ${await size()} px`);
      assert.deepEqual(await edgeReading(), laid);

      // Zoomed in, a finger reads as before: the readings are in the chart's own pixels.
      await page.evaluate(() => {
        const box = document.getElementById('area-box');
        box.scrollLeft = 0;
        box.scrollTop = box.scrollHeight * 0.5;
      });
      await page.keyboard.press('Escape');
      assert.equal(await page.evaluate(() => window.nomogramPage.edge()), null);
      const visible = await page.evaluate(() => {
        const box = document.getElementById('area-box').getBoundingClientRect();
        return { top: box.top, bottom: box.bottom };
      });
      const start = await screenPoint(...from40);
      const end = await screenPoint(...to3h);
      // Both ends in the chart's box, or the finger would land beside it.
      assert.ok(start.y > visible.top && end.y < visible.bottom, JSON.stringify({ start, end,
        visible }));
      await fingerDrag(session);
      assert.deepEqual(await edgeReading(), laid);
    });

  test('the zoom buttons zoom and Fit fits the chart to the screen again', async () => {
    await page.setViewport(screens.phone);
    await openPage(page, hdialAddress + '&edge=40,3');
    const size = () => page.$eval('#area-stage', (stage) => stage.getBoundingClientRect().width);
    const fitted = await size();
    await page.click('#zoom-in');
    await page.click('#zoom-in');
    assert.equal(await size(), Math.round(fitted * 2));
    await page.click('#zoom-out');
    assert.equal(await size(), Math.round(fitted * 1.5));
    await page.click('#zoom-fit');
    assert.equal(await size(), fitted);
    assert.equal((await edgeReading()).values, '40,3');
  });

  test('a screen reader meets one heading, named fields and plain STOP and RESET',
    { skip: engine.lacks.accessibility }, async () => {
      await page.setViewport(screens.desktop);
      await openPage(page, hdialAddress);
      const nodes = [];
      const walk = (node) => {
        nodes.push(node);
        for (const child of node.children ?? []) walk(child);
      };
      walk(await page.accessibility.snapshot({ interestingOnly: true }));
      assert.deepEqual(nodes.filter((node) => node.role === 'heading' && node.level === 1)
        .map((node) => node.name.trim()), ['nomogram']);
      const shownNames = await page.evaluate(() => window.nomogramPage.layout().fields
        .map((field) => field.shownName));
      assert.deepEqual(nodes.filter((node) => node.role === 'textbox').map((node) => node.name),
        shownNames);
      const buttons = nodes.filter((node) => node.role === 'button').map((node) => node.name);
      for (const name of ['stop', 'reset']) {
        assert.ok(buttons.some((button) => button.toLowerCase() === name), buttons.join(', '));
      }
      assert.ok(nodes.some((node) => node.role === 'link' && node.name === 'Skip to the chart'));
      assert.ok(!buttons.some((name) => /S T O P/.test(name)), buttons.join(', '));
      // The fields say what they do and what the chart recommends.
      const described = await page.$$eval('input[data-field]', (inputs) => inputs.map((input) =>
        input.getAttribute('aria-describedby').split(' ')
          .map((id) => document.getElementById(id).textContent).join(' | ')));
      assert.ok(described.every((text) => /recommend/.test(text)), described.join('\n'));
    });

  test('Enter in a field draws the chart again with it', chromiumOnly, async () => {
    await page.setViewport(screens.desktop);
    await openPage(page, hdialAddress);
    await page.focus('input[data-field="mRvalue"]');
    await page.$eval('input[data-field="mRvalue"]', (input) => { input.value = '40'; });
    await page.keyboard.press('Enter');
    assert.equal((await page.evaluate(() => window.nomogramPage.shown())).fields.mRvalue, '40');
  });
});
