// The per-frame amount work of the game written with break_infinity.js, to compare against our own
// exact types on the same inputs. Run through run.sh, which installs the library and writes the
// inputs; prints one JSON object with the median operations per second of five runs.
'use strict';

const fs = require('fs');
const path = require('path');

const [inputsPath, libraryRoot] = process.argv.slice(2);
const library = require(path.resolve(libraryRoot, 'node_modules', 'break_infinity.js'));
const Decimal = library.default || library;

const inputs = JSON.parse(fs.readFileSync(inputsPath, 'utf8'));
const productions = inputs.productions.map((text) => new Decimal(text));
const prices = inputs.prices.map((text) => new Decimal(text));
const multiplier = new Decimal(inputs.multiplier);
const cash = new Decimal(inputs.cash);

const PREFIXES = ['K', 'M', 'B', 'T'];
for (let first = 65; first <= 90; ++first) {
  for (let second = 65; second <= 90; ++second) {
    PREFIXES.push(String.fromCharCode(first, second));
  }
}

// Two decimals, truncated, without trailing zeros: the same display rule as the game's.
function twoDecimals(value) {
  return (Math.trunc(value * 100) / 100).toString();
}

function prefixed(amount) {
  if (amount.eq(0)) return '0';
  const magnitude = Math.round((amount.log10() / 3) * 100) / 100;
  const suffix = Math.min(Math.trunc(magnitude) - 1, PREFIXES.length - 1);
  if (suffix < 0) return twoDecimals(amount.toNumber());
  const shown = amount.times(100).div(Decimal.pow(1000, suffix + 1)).floor().toNumber() / 100;
  return twoDecimals(shown) + PREFIXES[suffix];
}

function frame() {
  let base = new Decimal(1);
  for (const production of productions) base = base.plus(production);
  const boosted = base.times(multiplier);
  let affordable = 0;
  for (const price of prices) if (cash.gte(price)) ++affordable;
  const texts = [prefixed(cash), prefixed(base), prefixed(boosted), prefixed(prices[0]),
    prefixed(prices[prices.length - 1])];
  return texts.length + affordable;
}

function opsPerSecond(seconds) {
  let sink = 0;
  let operations = 0;
  const start = process.hrtime.bigint();
  const end = start + BigInt(Math.round(seconds * 1e9));
  let now = start;
  while (now < end) {
    for (let i = 0; i < 1000; ++i) sink += frame();
    operations += 1000;
    now = process.hrtime.bigint();
  }
  if (sink === 0) throw new Error('frame work was optimised away');
  return operations / (Number(now - start) / 1e9);
}

opsPerSecond(0.5);
const runs = [1, 2, 3, 4, 5].map(() => opsPerSecond(1.0)).sort((a, b) => a - b);
console.log(JSON.stringify({
  library: 'break_infinity.js',
  opsPerSecond: runs[2],
  sample: [prefixed(cash), prefixed(productions.reduce((a, b) => a.plus(b), new Decimal(1)))],
}));
