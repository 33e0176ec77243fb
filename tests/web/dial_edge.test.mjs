// The "Dial template..." dialog's hour lines on the page: the 3 h line of a horizontal dial at
// latitude 40, chosen by keys in the "Hour line" list, opens hdial with the straight edge through
// 40 and 3, the address the model writes; a click on a line of the preview does the same for that
// line; a line no chart reaches says so and lays nothing.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { desktopViewport, forEachBrowser, openPage, startBrowser } from './browser.mjs';

forEachBrowser((engine) => {
  const chromiumOnly = { skip: engine.onlyInChromium };
  let browser;
  let page;

  before(async () => {
    ({ browser, page } = await startBrowser(engine, {}, desktopViewport));
  });

  after(async () => {
    await browser?.close();
  });

  // The dialog opened by D over a chart with no pinned end: the template made last, at first a
  // horizontal dial at latitude 40.
  async function openDialog(address) {
    await openPage(page, address);
    await page.focus('#edge');
    await page.keyboard.press('d');
    await page.waitForSelector('#dial-template[open]');
  }

  function chosenLine() {
    return page.$eval('#dial-hour-line', (list) => list.selectedOptions[0]?.text);
  }

  async function shownEdge(chart) {
    await page.waitForFunction((name) => window.nomogramPage.shown()?.chart === name, {}, chart);
    return page.evaluate(() => ({
      values: window.nomogramPage.edge()?.values,
      hash: location.hash,
    }));
  }

  test('the 3 h line chosen by keys lays the edge on hdial through 40 and 3', async () => {
    await openDialog('#sunRiseSet');
    assert.equal(await page.$eval('#dial-kind', (input) => input.value), 'horizontal');
    assert.equal(await page.$eval('#dial-latitude', (input) => input.value), '40');
    assert.equal(await page.$eval('#dial-hour-line', (list) => list.labels[0].innerText.trim()
      .split('\n')[0]), 'Hour line');
    assert.equal(await chosenLine(), '13:00');
    await page.focus('#dial-hour-line');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.equal(await chosenLine(), '15:00');
    assert.match(await page.$eval('#dial-edge-note', (note) => note.textContent), /32\.7324°/);
    await page.focus('#dial-lay-edge');
    await page.keyboard.press('Enter');
    const shown = await shownEdge('hdial');
    assert.equal(shown.values, '40,3');
    assert.equal(shown.hash, '#hdial&mRvalue=10&bValue=150&yDisp=-150&vAngle=60&edge=40,3');
  });

  test('a click on a line of the preview lays its edge', async () => {
    await openDialog('#sunRiseSet');
    await page.evaluate(() => {
      const latitude = document.getElementById('dial-latitude');
      latitude.value = '52.5';
      latitude.dispatchEvent(new Event('input', { bubbles: true }));
      const kind = document.getElementById('dial-kind');
      kind.value = 'vertical';
      kind.dispatchEvent(new Event('input', { bubbles: true }));
    });
    // The middle of the 10:00 line, from the preview's own SVG, in the image's pixels.
    const point = await page.$eval('#dial-preview img', async (image) => {
      await image.decode();
      const svg = await (await fetch(image.src)).text();
      const [, width, height] = svg.match(/viewBox="0 0 ([\d.]+) ([\d.]+)"/).map(Number);
      const line = svg.match(/data-name="hour-10-00" d="M([\d.-]+) ([\d.-]+) L([\d.-]+) ([\d.-]+)"/)
        .slice(1).map(Number);
      const box = image.getBoundingClientRect();
      return {
        x: box.left + (line[0] + line[2]) / 2 / width * box.width,
        y: box.top + (line[1] + line[3]) / 2 / height * box.height,
      };
    });
    await page.mouse.click(point.x, point.y);
    const shown = await shownEdge('vdial');
    assert.equal(shown.values, '52.5,2');
  });

  test('a line no chart reaches says so and cannot be laid', chromiumOnly, async () => {
    await openDialog('#sunRiseSet');
    await page.select('#dial-hour-line', '420');
    assert.equal(await chosenLine(), '19:00');
    assert.match(await page.$eval('#dial-edge-note', (note) => note.textContent),
      /^No chart's scales reach the values of the 19:00 line/);
    assert.equal(await page.$eval('#dial-lay-edge', (button) => button.disabled), true);
  });
});
