// The page's glue: starts the game module with the address's options, shows
// loading progress, and waits for a first tap so that sound may start.
// window.mechshift lets the page (and its browser test) ask the game things.
'use strict';

(function () {
  const overlay = document.getElementById('overlay');
  const status = document.getElementById('status');
  const start = document.getElementById('start');

  function showStatus(text, isError) {
    status.textContent = text;
    status.classList.toggle('error', !!isError);
  }

  // ?scene=NAME&set=key=value&set=... become the game's arguments.
  function argumentsFromAddress() {
    const query = new URLSearchParams(window.location.search);
    const args = [];
    const scene = query.get('scene');
    if (scene) args.push('--scene', scene);
    for (const assignment of query.getAll('set')) args.push('--set', assignment);
    return args;
  }

  let app = 0;
  let readyResolve;
  const ready = new Promise((resolve) => { readyResolve = resolve; });

  const mechshift = {
    ready,
    started: false,
    text: (path) => Module.ccall('ms_web_text', 'string', ['number', 'string'], [app, path]),
    rect: (path) => {
      const words = Module.ccall('ms_web_rect', 'string', ['number', 'string'], [app, path]);
      if (!words) return null;
      const [x, y, width, height] = words.split(' ').map(Number);
      return { x, y, width, height };
    },
    scene: () => Module.ccall('ms_web_scene', 'string', ['number'], [app]),
    frames: () => Module.ccall('ms_web_frame_count', 'number', ['number'], [app]),
    active: (path) => Module.ccall('ms_web_active', 'number', ['number', 'string'], [app, path]) === 1,
    key: (name) => Module.ccall('ms_web_key', 'number', ['number', 'string'], [app, name]),
    logContains: (text) => Module.ccall('ms_web_log_contains', 'number', ['number', 'string'], [app, text]) === 1,
  };
  window.mechshift = mechshift;

  // Keeps the phone's screen on while the game plays, where the browser allows it;
  // the lock is dropped when the page is hidden and taken again when it returns.
  let wakeLock = null;
  async function keepScreenAwake() {
    if (!('wakeLock' in navigator) || document.visibilityState !== 'visible') return;
    try {
      wakeLock = await navigator.wakeLock.request('screen');
    } catch (e) {
      console.log('screen wake lock: ' + e.message);
    }
  }
  document.addEventListener('visibilitychange', () => {
    if (mechshift.started && document.visibilityState === 'visible' && !wakeLock) keepScreenAwake();
    if (document.visibilityState !== 'visible') wakeLock = null;
  });

  function begin(event) {
    if (event) event.preventDefault();
    if (mechshift.started || !app) return;
    mechshift.started = true;
    overlay.classList.add('gone');
    Module.ccall('ms_web_start', null, ['number'], [app]);
    document.getElementById('canvas').focus();
    keepScreenAwake();
  }
  start.addEventListener('click', begin);
  overlay.addEventListener('touchend', begin);

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: argumentsFromAddress(),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // emscripten reports downloads as "Downloading data... (done/total)".
    setStatus: (text) => {
      const progress = /\((\d+)\/(\d+)\)/.exec(text || '');
      if (progress && Number(progress[2]) > 0)
        showStatus('Loading… ' + Math.floor((100 * Number(progress[1])) / Number(progress[2])) + '%');
      else if (text) showStatus(text);
    },
    onGameReady: (handle) => {
      app = handle;
      showStatus('');
      start.hidden = false;
      readyResolve();
    },
    onGameError: (text) => showStatus(text, true),
    onAbort: (what) => showStatus('The game stopped: ' + what, true),
  };

  window.addEventListener('error', (event) => showStatus('Error: ' + event.message, true));
})();
