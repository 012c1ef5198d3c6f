// The page's glue: starts the game module with the address's options, shows
// loading progress, and waits for a first tap so that sound may start; then
// goes fullscreen in landscape where the browser allows it (?lock=0 leaves
// the screen as it is) and keeps the screen on. It tells the game the safe
// area, and registers the service worker that lets the game start offline.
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

  // ?scene=NAME&set=key=value&set=...&step=SECONDS become the game's arguments.
  function argumentsFromAddress() {
    const query = new URLSearchParams(window.location.search);
    const args = [];
    const scene = query.get('scene');
    if (scene) args.push('--scene', scene);
    for (const assignment of query.getAll('set')) args.push('--set', assignment);
    const step = query.get('step');
    if (step) args.push('--step', step);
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
    // What a scenario's `print` shows ("active /HUD", "timescale"), parsed; undefined when it names nothing.
    ask: (question) => {
      const answer = Module.ccall('ms_web_ask', 'string', ['number', 'string'], [app, question]);
      return answer ? JSON.parse(answer) : undefined;
    },
  };
  window.mechshift = mechshift;

  // Keeps the phone's screen on while the game plays, where the browser allows it;
  // the lock is dropped when the page is hidden and taken again when it returns.
  let wakeLock = null;
  async function keepScreenAwake() {
    if (!('wakeLock' in navigator)) {
      console.log('screen wake lock: not offered by this browser; the screen may dim during play');
      return;
    }
    if (document.visibilityState !== 'visible') return;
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

  // The insets that notches and the home bar take, as the page's CSS sees them.
  const safeArea = document.getElementById('safe-area');
  function reportSafeArea() {
    if (!app) return;
    const style = getComputedStyle(safeArea);
    const inset = (side) => parseFloat(style['padding' + side]) || 0;
    Module.ccall('ms_web_safe_area', null, ['number', 'number', 'number', 'number', 'number'],
      [app, inset('Left'), inset('Top'), inset('Right'), inset('Bottom')]);
  }
  window.addEventListener('resize', reportSafeArea);
  window.addEventListener('orientationchange', reportSafeArea);

  // Fullscreen and the landscape lock need a tap and a browser that offers them; without them the game
  // plays in the page as it is.
  function fillTheScreen() {
    if (new URLSearchParams(window.location.search).get('lock') === '0') return;
    const root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) {
      console.log('fullscreen: not offered by this browser; playing in the page');
      return;
    }
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => (screen.orientation && screen.orientation.lock ? screen.orientation.lock('landscape') : null))
      .catch((e) => console.log('fullscreen or landscape lock refused (' + e.message + '); playing as the page is'));
  }

  function begin(event) {
    if (event) event.preventDefault();
    if (mechshift.started || !app) return;
    mechshift.started = true;
    overlay.classList.add('gone');
    fillTheScreen();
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
      reportSafeArea();
      showStatus('');
      start.hidden = false;
      readyResolve();
    },
    onGameError: (text) => showStatus(text, true),
    onAbort: (what) => showStatus('The game stopped: ' + what, true),
  };

  window.addEventListener('error', (event) => showStatus('Error: ' + event.message, true));

  // The copy of the game kept for offline starts (http://127.0.0.1 and https only).
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((e) => console.log('offline copy unavailable: ' + e.message));
  } else {
    console.log('offline copy unavailable: this browser has no service workers');
  }
})();
