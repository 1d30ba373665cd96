#!/usr/bin/env node
// The story benchmark's chapter shape (bench/StoryBench.cpp) written in ink and played in inkjs,
// so that the interpreter's figures can be set beside a known runtime on the same machine:
//   node bench/inkjs/story-shape.js [--inkjs FOLDER] [ROWS...]
// inkjs 2.4.0 is installed with npm into FOLDER (default build/inkjs, ignored by git) when it is
// not there yet. Per size: compiling the ink source, loading the compiled story, and stepping it
// to its end (choices picked at once), as rows per second of the same rows the game's chapter
// plays (its rows less the branches not taken and the labels jumped to), and the time per row.
"use strict";
const { execFileSync } = require("child_process");
const fs = require("fs");
const path = require("path");

const INKJS = "inkjs@2.4.0";
const args = process.argv.slice(2);
let folder = path.join(__dirname, "..", "..", "build", "inkjs");
const sizes = [];
for (let i = 0; i < args.length; ++i) {
  if (args[i] === "--inkjs") folder = path.resolve(args[++i]);
  else sizes.push(Number(args[i]));
}
if (sizes.length === 0) sizes.push(10000, 30000, 100000);

function inkjs() {
  const main = path.join(folder, "node_modules", "inkjs");
  if (!fs.existsSync(main)) {
    fs.mkdirSync(folder, { recursive: true });
    execFileSync("npm", ["install", "--prefix", folder, "--no-audit", "--no-fund", "--silent", INKJS],
                 { stdio: "inherit" });
  }
  return require(path.join(main, "dist", "ink-full.js"));
}

// The same blocks of 50 rows as GeneratedChapter; returns the ink source and the rows played.
function chapter(rowCount) {
  const out = ['VAR hero = "Ann"', 'VAR pronoun = "she"', "VAR on = true", "VAR never = false",
               "VAR f0 = false", "VAR f1 = false", "VAR f2 = false", "VAR f3 = false", "-> start", "=== start ==="];
  let rows = 3, played = 3, line = 0;
  const narration = () => {
    const n = line++;
    out.push(n % 3 === 0 ? "{hero} walks on, {pronoun} says." : "Line " + n);
  };
  for (let block = 0; rows + 50 <= rowCount - 1; ++block) {
    const start = rows;
    if (block % 20 === 0) {
      out.push(`{on: -> chapter${block}}`, `-> chapter${block}`, `=== chapter${block} ===`);
      rows += 2;
      played += 1;  // the label jumped to is not played
    }
    for (let i = 0; i < 4; ++i) {
      narration();
      out.push(`~ f${i} = true`, "{never: -> chapter0}");
      narration();
      out.push(`~ f${i} = false`, `{f${i}: -> chapter0}`);
      narration();
      narration();
      rows += 8;
      played += 8;
    }
    out.push("* [Left]", "  Left", "* [Right]", "  Right", `- (joined${block})`);
    rows += 9;
    played += 5;  // as in the game: the option labels, the branch not taken and the join label are not played
    while (rows < start + 50) {
      narration();
      rows += 1;
      played += 1;
    }
  }
  while (rows < rowCount - 1) {
    narration();
    rows += 1;
    played += 1;
  }
  out.push("-> END");
  return { source: out.join("\n") + "\n", rows: rows + 1, played: played + 1 };
}

function seconds(since) {
  const [s, ns] = process.hrtime(since);
  return s + ns / 1e9;
}

function play(story) {
  let lines = 0, picks = 0;
  for (;;) {
    while (story.canContinue) {
      story.Continue();
      ++lines;
    }
    if (story.currentChoices.length === 0) return { lines, picks };
    story.ChooseChoiceIndex(0);
    ++picks;
  }
}

function main() {
  const { Compiler, Story } = inkjs();
  console.log(`inkjs ${require(path.join(folder, "node_modules", "inkjs", "package.json")).version}, node ${process.version}`);
  // Warmed up first on the smallest size, so that the figures are those of compiled code.
  const warm = new Compiler(chapter(Math.min(...sizes)).source).Compile().ToJson();
  for (let i = 0; i < 3; ++i) play(new Story(warm));
  for (const size of sizes) {
    const { source, rows, played } = chapter(size);
    let t = process.hrtime();
    const compiled = new Compiler(source).Compile().ToJson();
    const compiling = seconds(t);
    t = process.hrtime();
    const story = new Story(compiled);
    const loading = seconds(t);
    t = process.hrtime();
    const { lines, picks } = play(story);
    const stepping = seconds(t);
    console.log(`${rows} rows (${played} played, ${lines} lines, ${picks} picks): ` +
                `stepping ${(played / stepping).toFixed(0)} rows/s, ${(stepping * 1e6 / played).toFixed(2)} us/row; ` +
                `loading ${(rows / loading).toFixed(0)} rows/s; compiling ${(rows / compiling).toFixed(0)} rows/s`);
  }
}

main();
