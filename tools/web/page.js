// The page's side of the game, run before the program starts (linked in with --pre-js): the data
// folder kept in IndexedDB, the script entry point, the back button and sound after the first touch.

// Where the time before the first frame goes, on the page's performance timeline ("numzo:NAME"):
// read by the benchmark, silent for a player. The program's own start-up adds its marks too.
function numzoMark(name) {
  if (typeof performance == 'object' && performance.mark) performance.mark('numzo:' + name);
}
numzoMark('script');

// The data folder (database, preferences, analytics) lives under this IndexedDB-backed mount.
var numzoSaves = {
  folder: '/saves',
  kept: false, // IndexedDB holds the folder
  due: false, // a write is waiting for the next sync
  syncing: false,
  again: false, // a write came in while a sync ran
  pending: function () { return numzoSaves.due || numzoSaves.syncing; },
};
Module['numzoSaves'] = numzoSaves;

function numzoLog(text) { console.log('numzo: ' + text); }

function numzoHasIndexedDB() {
  try {
    return typeof indexedDB == 'object' && indexedDB !== null && typeof indexedDB.open == 'function';
  } catch (e) {
    return false; // some private modes throw on the mere look
  }
}

// Writes the folder back to IndexedDB; a write during a sync asks for one more after it.
function numzoSync() {
  numzoSaves.due = false;
  if (!numzoSaves.kept) return;
  if (numzoSaves.syncing) {
    numzoSaves.again = true;
    return;
  }
  numzoSaves.syncing = true;
  FS.syncfs(false, function (err) {
    numzoSaves.syncing = false;
    if (err) numzoLog('cannot write the saves to IndexedDB: ' + err);
    if (numzoSaves.again) {
      numzoSaves.again = false;
      numzoSync();
    }
  });
}

// Every change in the data folder is written back once the frame that made it has ended, so a
// level result, a purchase or a settings change is kept even when the tab closes right after.
function numzoWatchSaves() {
  var inFolder = function (path) { return typeof path == 'string' && path.indexOf(numzoSaves.folder + '/') === 0; };
  var changed = function () {
    if (numzoSaves.due || !numzoSaves.kept) return;
    numzoSaves.due = true;
    setTimeout(numzoSync, 0);
  };
  var write = FS.write, rename = FS.rename, unlink = FS.unlink;
  FS.write = function (stream) {
    if (stream && inFolder(stream.path)) changed();
    return write.apply(FS, arguments);
  };
  FS.rename = function (from, to) {
    if (inFolder(from) || inFolder(to)) changed();
    return rename.apply(FS, arguments);
  };
  FS.unlink = function (path) {
    if (inFolder(path)) changed();
    return unlink.apply(FS, arguments);
  };
  addEventListener('pagehide', numzoSync);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState == 'hidden') numzoSync();
  });
}

// Loads the saved folder before main() runs, so the first scene already sees the progress.
function numzoLoadSaves() {
  ENV['XDG_DATA_HOME'] = numzoSaves.folder; // the game keeps its data in XDG_DATA_HOME/numzo
  FS.mkdir(numzoSaves.folder);
  if (!numzoHasIndexedDB()) {
    numzoLog('this browser gives the page no IndexedDB (private mode?): the game plays, but nothing is kept');
    return;
  }
  FS.mount(IDBFS, {}, numzoSaves.folder);
  addRunDependency('numzo-saves');
  FS.syncfs(true, function (err) {
    numzoMark('saves');
    if (err) {
      numzoLog('IndexedDB cannot be opened (' + err + '): the game plays, but nothing is kept');
    } else {
      numzoSaves.kept = true;
      numzoWatchSaves();
    }
    removeRunDependency('numzo-saves');
  });
}
// (preRun runs once the program is compiled and instantiated)
Module['preRun'] = [].concat(function () { numzoMark('wasm'); }, Module['preRun'] || [], numzoLoadSaves);
Module['onRuntimeInitialized'] = function () { numzoMark('main'); };

// Files only some games need come when such a game is first entered, not with the first
// download: the loading screen asks (AssetPacks::ready) and waits while the pack arrives. A pack
// is the file packager's NAME.data with its loader NAME.js; the page fetches the data itself, so
// a failure is seen, and hands it to the loader, which puts the files in place at once. A pack
// that cannot come is said once and counts as there: the game plays without it, and the next
// entry tries again. Which scene needs which packs comes from the build (packs.json).
var numzoPacks = {
  scenes: {}, // scene name: the names of the packs it needs
  state: {}, // pack name: 'loading', 'ready' or 'failed'
  behind: {}, // pack name: its fetch after the first frame, done or not
  kept: false, // every pack fetched once, so the service worker holds them all
};
Module['numzoPacks'] = numzoPacks;

function numzoPackNames() {
  var names = [];
  Object.keys(numzoPacks.scenes).forEach(function (scene) {
    numzoPacks.scenes[scene].forEach(function (name) { if (names.indexOf(name) < 0) names.push(name); });
  });
  return names;
}

function numzoLoadPack(name) {
  numzoPacks.state[name] = 'loading';
  var failed = function (why) {
    numzoLog('the ' + name + ' pack did not load (' + why + '): the game plays without it');
    numzoPacks.state[name] = 'failed';
  };
  // A fetch behind the game that is still on its way is waited for, not made twice.
  Promise.resolve(numzoPacks.behind[name]).then(function () {
    return fetch(name + '.data');
  }).then(function (response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    return response.arrayBuffer();
  }).then(function (data) {
    var before = Module['getPreloadedPackage'];
    Module['getPreloadedPackage'] = function (file, size) {
      if (file === name + '.data') return data;
      return before ? before(file, size) : null;
    };
    var loader = document.createElement('script');
    loader.src = name + '.js';
    loader.onload = function () { numzoPacks.state[name] = 'ready'; };
    loader.onerror = function () { failed(name + '.js did not come'); };
    document.head.appendChild(loader);
  }).catch(function (err) { failed(String(err)); });
}

Module['numzoPackReady'] = function (scene) {
  var packs = numzoPacks.scenes[scene] || [];
  var ready = 1;
  packs.forEach(function (name) {
    var state = numzoPacks.state[name];
    if (state === 'ready') return;
    if (state === 'failed') {
      delete numzoPacks.state[name]; // counts as there this time; asked for again next time
      return;
    }
    if (!state) numzoLoadPack(name);
    ready = 0;
  });
  return ready;
};

// After the first frame, the icons and every pack not opened yet are fetched once at low
// priority, one after another, and the service worker keeps them: a game never entered online
// still plays offline. The files are only fetched, not unpacked; entering the game unpacks them
// from the worker's copy. Without a worker nothing would keep them, so nothing is fetched.
// (The icons come here, not from the worker as it starts, so they never share the line with the
// game's own first download.)
var numzoIcons = ['icon.png', 'icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'];
function numzoFetchPacksBehind() {
  var workers = navigator.serviceWorker;
  if (!workers || !workers.controller) return;
  var fetchLow = function (file) {
    return fetch(file, { priority: 'low' }).then(function (response) {
      if (!response.ok) throw new Error(file + ': HTTP ' + response.status);
      return response.arrayBuffer();
    });
  };
  var failures = 0;
  var chain = Promise.all(numzoIcons.map(fetchLow)).catch(function (err) {
    ++failures;
    numzoLog('the icons are not kept for offline use yet (' + err + ')');
  });
  numzoPackNames().forEach(function (name) {
    if (numzoPacks.state[name]) return; // being opened, or open: the worker keeps it that way
    chain = numzoPacks.behind[name] = chain.then(function () {
      return Promise.all([fetchLow(name + '.js'), fetchLow(name + '.data')]);
    }).catch(function (err) {
      ++failures;
      numzoLog('the ' + name + ' pack is not kept for offline play yet (' + err + ')');
    });
  });
  chain.then(function () { numzoPacks.kept = failures === 0; });
}

// One line of the automation script language, run at once; returns what it printed and throws
// the "line N: ..." message when it fails.
Module['numzoScript'] = function (line) {
  var ok = ccall('numzo_script', 'number', ['string'], [String(line)]);
  var text = ccall('numzo_script_text', 'string', [], []);
  if (!ok) throw new Error(text);
  return text;
};

// Page load to the first frame drawn, milliseconds. The loading screen goes, and only now does
// the service worker look for a newer build, so that download never races the game's own.
Module['numzoFirstFrame'] = function () {
  numzoMark('first-frame');
  Module['numzoFirstFrameMs'] = performance.now();
  numzoLog('first frame ' + Math.round(performance.now()) + ' ms after the page began to load');
  var loading = document.getElementById('loading');
  if (loading) loading.classList.add('done');
  numzoRegisterWorker();
  numzoFetchPacksBehind();
};

// The worker keeps every file of this build for offline starts and fetches a newer build in the
// background; index.html registers it first on a first visit, and hands over to a newer build at
// the next start.
function numzoRegisterWorker() {
  var workers = navigator.serviceWorker;
  if (!workers || !window.isSecureContext) return;
  workers.register('sw.js').then(function (registration) {
    Module['numzoWorker'] = registration;
  }, function (err) {
    numzoLog('no offline copy: the service worker did not register (' + err + ')');
  });
}

// The page's back button is the game's back key. An entry of our own in the history catches it;
// it is added on the first touch, as browsers skip entries a page adds before any. A reload keeps
// the entry it stood on, so the page then stands on its own entry already and adds none: one
// entry of ours whatever the number of reloads.
var numzoBack = { guarded: Boolean(history.state && history.state.numzo) };
function numzoGuard() {
  if (numzoBack.guarded) return;
  numzoBack.guarded = true;
  history.pushState({ numzo: true }, '');
}
addEventListener('popstate', function () {
  numzoBack.guarded = false;
  if (runtimeInitialized) ccall('numzo_back', null, [], []);
  numzoGuard();
});
// The game asked to end: go back to the page before ours (nothing happens when there is none).
Module['numzoLeave'] = function () { history.go(numzoBack.guarded ? -2 : -1); };

// Browsers start sound only from a touch, click or key; SDL's context waits suspended until then.
function numzoWake() {
  numzoGuard();
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (context && context.state != 'running' && context.state != 'closed') context.resume();
}
['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
  document.addEventListener(name, numzoWake, true);
});

// No zoom under a child's fingers: pinch, double-tap and ctrl-wheel zooming are all turned away.
['gesturestart', 'dblclick'].forEach(function (name) {
  document.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
});
document.addEventListener('touchmove', function (e) { if (e.touches.length > 1) e.preventDefault(); }, { passive: false });
addEventListener('wheel', function (e) { if (e.ctrlKey) e.preventDefault(); }, { passive: false });

// Sound through an AudioWorklet where the browser has one: SDL asks its context for a
// ScriptProcessorNode, which is deprecated and stutters on phones, so that request gets a node
// of the same shape whose samples an AudioWorklet plays. The worklet keeps three of SDL's
// buffers queued and asks the page for the next one as it plays; SDL fills it exactly as it fills
// a ScriptProcessorNode's. A browser without worklets, or one that refuses the module, gets
// the real ScriptProcessorNode.
var numzoWorkletSource = [
  'class NumzoOutput extends AudioWorkletProcessor {',
  '  constructor(options) {',
  '    super();',
  '    this.chunk = options.processorOptions.chunk;',
  '    this.queue = []; this.at = 0; this.queued = 0; this.asked = 0;',
  '    this.port.onmessage = (e) => { this.queue.push(e.data); this.queued += e.data[0].length; --this.asked; };',
  '    this.ask();',
  '  }',
  '  ask() {',
  '    while (this.queued + this.asked * this.chunk < 3 * this.chunk) { ++this.asked; this.port.postMessage(0); }',
  '  }',
  '  process(inputs, outputs) {',
  '    const out = outputs[0], n = out[0].length;',
  '    for (let i = 0; i < n && this.queue.length;) {',
  '      const head = this.queue[0], take = Math.min(head[0].length - this.at, n - i);',
  '      for (let c = 0; c < out.length; ++c) out[c].set(head[Math.min(c, head.length - 1)].subarray(this.at, this.at + take), i);',
  '      i += take; this.at += take; this.queued -= take;',
  '      if (this.at >= head[0].length) { this.queue.shift(); this.at = 0; }',
  '    }',
  '    this.ask();',
  '    return true;',
  '  }',
  '}',
  "registerProcessor('numzo-output', NumzoOutput);",
].join('\n');
var numzoWorkletUrl = null;

function numzoWorkletOutput(context, bufferSize, channels, makeScriptProcessor) {
  var node = { onaudioprocess: null, kind: 'starting', fills: 0, target: null, real: null };
  // One buffer of SDL's, filled through the event a ScriptProcessorNode would give it.
  var fill = function () {
    var data = [];
    for (var c = 0; c < channels; ++c) data.push(new Float32Array(bufferSize));
    var buffer = { numberOfChannels: channels, length: bufferSize, sampleRate: context.sampleRate,
      getChannelData: function (c) { return data[c]; } };
    if (node.onaudioprocess) node.onaudioprocess({ outputBuffer: buffer });
    ++node.fills;
    return data;
  };
  var use = function (real, kind) {
    node.real = real;
    node.kind = kind;
    if (node.target) real.connect(node.target);
  };
  node.connect = function (target) {
    node.target = target;
    if (node.real) node.real.connect(target);
  };
  node.disconnect = function () {
    node.target = null;
    node.onaudioprocess = null;
    if (node.real) node.real.disconnect();
  };
  if (!numzoWorkletUrl) numzoWorkletUrl = URL.createObjectURL(new Blob([numzoWorkletSource], { type: 'text/javascript' }));
  context.audioWorklet.addModule(numzoWorkletUrl).then(function () {
    var worklet = new AudioWorkletNode(context, 'numzo-output', { numberOfInputs: 0, numberOfOutputs: 1,
      outputChannelCount: [channels], processorOptions: { chunk: bufferSize } });
    worklet.port.onmessage = function () {
      var data = fill();
      worklet.port.postMessage(data, data.map(function (a) { return a.buffer; }));
    };
    use(worklet, 'worklet');
  }, function (err) {
    numzoLog('sound through a ScriptProcessorNode: the AudioWorklet did not load (' + err + ')');
    var real = makeScriptProcessor.call(context, bufferSize, 0, channels);
    real.onaudioprocess = function (e) { if (node.onaudioprocess) node.onaudioprocess(e); ++node.fills; };
    use(real, 'script-processor');
  });
  Module['numzoAudio'] = node;
  return node;
}

(function () {
  var Context = typeof AudioContext != 'undefined' ? AudioContext : null;
  if (!Context || typeof AudioWorkletNode != 'function' || !('audioWorklet' in Context.prototype)) return;
  var makeScriptProcessor = Context.prototype.createScriptProcessor;
  Context.prototype.createScriptProcessor = function (bufferSize, inputs, outputs) {
    if (inputs === 0 && this.audioWorklet) return numzoWorkletOutput(this, bufferSize, outputs, makeScriptProcessor);
    return makeScriptProcessor.apply(this, arguments);
  };
})();
