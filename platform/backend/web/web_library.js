// web_library.js -- the browser's side of the web backend: the canvas, the keys and the mouse, the clock, the
// yield to the next animation frame, WebAudio and the Gamepad API. The C++ side (web_*.cpp) calls these.
// Everything the page reads of the game's program is here, so that a page is the canvas and nothing more.
var QvWebBackend = {
  $QV__postset: 'QV.init();',
  $QV: {
    events: [],          // [type, a, b, c] as web_events.cpp reads them
    canvas: null,
    context: null,       // the canvas's 2D context
    cursorX: 0,          // the pointer in picture pixels
    cursorY: 0,
    firstFrame: true,
    padsStarted: false,
    pads: {},            // index -> {buttons: [...], axes: [...]} as last reported
    audio: null,
    source: null,
    playing: false,
    // KeyboardEvent.code -> virtual key; letters and digits are filled in below.
    keys: {
      Backspace: 0x08, Tab: 0x09, Enter: 0x0D, NumpadEnter: 0x0D, ShiftLeft: 0x10, ShiftRight: 0x10,
      ControlLeft: 0x11, ControlRight: 0x11, AltLeft: 0x12, AltRight: 0x12, Escape: 0x1B, Space: 0x20,
      ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28
    },
    // Event kinds, in the order of BackendEventType.
    kind: {keyDown: 0, keyUp: 1, buttonDown: 2, buttonUp: 3, focusGained: 4, focusLost: 5, close: 7,
           padAdded: 8, padRemoved: 9, padButtonDown: 10, padButtonUp: 11, padAxis: 12},
    // The Gamepad API's standard layout -> PadButton (pad_keys.h), and its first four axes.
    padButtons: {0: 0, 1: 1, 2: 2, 3: 3, 8: 4, 9: 5, 12: 6, 13: 7, 14: 8, 15: 9},

    init: function() {
      for (var c = 0; c < 26; ++c) QV.keys['Key' + String.fromCharCode(65 + c)] = 65 + c;
      for (var d = 0; d < 10; ++d) QV.keys['Digit' + d] = 48 + d;
      for (var f = 1; f <= 12; ++f) QV.keys['F' + f] = 0x6F + f;
    },
    test: function() { return typeof window.qvTest === 'object' && window.qvTest !== null ? window.qvTest : null; },
    now: function() {
      var t = QV.test();
      return t && typeof t.now === 'function' ? t.now() : performance.now();
    },
    // Where a page position falls in the picture, which the canvas shows scaled with its aspect kept (CSS
    // object-fit: contain) inside its box.
    toPicture: function(e) {
      var r = QV.canvas.getBoundingClientRect();
      var w = QV.canvas.width, h = QV.canvas.height;
      var scale = Math.min(r.width / w, r.height / h);
      if (!(scale > 0)) return;
      var x = (e.clientX - r.left - (r.width - w * scale) / 2) / scale;
      var y = (e.clientY - r.top - (r.height - h * scale) / 2) / scale;
      QV.cursorX = Math.floor(x);
      QV.cursorY = Math.floor(y);
    },
    push: function(type, a, b, c) { QV.events.push([type, a | 0, b | 0, c | 0]); },
    listen: function(canvas) {
      QV.canvas = canvas;
      var key = function(down) {
        return function(e) {
          var vk = QV.keys[e.code];
          if (vk === undefined) return;
          // The arrows and Space would scroll the page, Tab move the focus, F keys act in the browser.
          e.preventDefault();
          QV.push(down ? QV.kind.keyDown : QV.kind.keyUp, vk);
        };
      };
      window.addEventListener('keydown', key(true));
      window.addEventListener('keyup', key(false));
      var button = function(down) {
        return function(e) {
          if (e.button !== 0 && e.button !== 2) return;
          QV.toPicture(e);
          QV.push(down ? QV.kind.buttonDown : QV.kind.buttonUp, e.button === 0 ? 0 : 1);
        };
      };
      canvas.addEventListener('mousedown', button(true));
      // A button let go outside the canvas is still let go.
      window.addEventListener('mouseup', button(false));
      window.addEventListener('mousemove', QV.toPicture);
      canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
      window.addEventListener('focus', function() { QV.push(QV.kind.focusGained, 0); });
      window.addEventListener('blur', function() { QV.push(QV.kind.focusLost, 0); });
      // Browsers start sound only after a gesture of the player's.
      var wake = function() { if (QV.audio && QV.audio.state !== 'running') QV.audio.resume(); };
      window.addEventListener('mousedown', wake, true);
      window.addEventListener('keydown', wake, true);
    },
    pollPads: function() {
      if (!QV.padsStarted || !navigator.getGamepads) return;
      var list = navigator.getGamepads();
      var seen = {};
      for (var i = 0; i < list.length; ++i) {
        var g = list[i];
        // Only the standard layout says which button is which; others are not guessed at.
        if (!g || !g.connected || g.mapping !== 'standard') continue;
        seen[i] = true;
        var old = QV.pads[i];
        if (!old) {
          old = QV.pads[i] = {buttons: {}, axes: [0, 0, 0, 0]};
          QV.push(QV.kind.padAdded, i);
        }
        for (var b in QV.padButtons) {
          var down = g.buttons[b] !== undefined && g.buttons[b].pressed;
          if (down !== !!old.buttons[b]) {
            old.buttons[b] = down;
            QV.push(down ? QV.kind.padButtonDown : QV.kind.padButtonUp, i, QV.padButtons[b]);
          }
        }
        for (var a = 0; a < 4 && a < g.axes.length; ++a) {
          var v = Math.max(-32768, Math.min(32767, Math.round(g.axes[a] * 32767)));
          if (v !== old.axes[a]) {
            old.axes[a] = v;
            QV.push(QV.kind.padAxis, i, a, v);
          }
        }
      }
      for (var p in QV.pads) {
        if (!seen[p]) {
          delete QV.pads[p];
          QV.push(QV.kind.padRemoved, p);
        }
      }
    }
  },

  qv_web_open__deps: ['$QV'],
  qv_web_open: function(title, width, height) {
    var canvas = document.getElementById('screen');
    if (!canvas) return 0;
    canvas.width = width;
    canvas.height = height;
    document.title = UTF8ToString(title);
    QV.context = canvas.getContext('2d', {alpha: false});
    QV.listen(canvas);
    return 1;
  },
  qv_web_present__deps: ['$QV'],
  qv_web_present: function(rgba, width, height, x, y, w, h) {
    if (!QV.canvas || width !== QV.canvas.width || height !== QV.canvas.height) return;
    // A view of the program's memory, made afresh each time: the memory's buffer changes as it grows.
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    QV.context.putImageData(new ImageData(bytes, width, height), 0, 0, x, y, w, h);
    if (QV.firstFrame) {
      QV.firstFrame = false;
      performance.mark('qv-first-frame');
    }
  },
  qv_web_visible: function() { return document.visibilityState === 'visible' ? 1 : 0; },
  qv_web_now__deps: ['$QV'],
  qv_web_now: function() { return QV.now(); },
  qv_web_cursor__deps: ['$QV'],
  qv_web_cursor: function(x, y) {
    HEAP32[x >> 2] = QV.cursorX;
    HEAP32[y >> 2] = QV.cursorY;
  },
  qv_web_next_event__deps: ['$QV'],
  qv_web_next_event: function(out) {
    var e = QV.events.shift();
    if (!e) return 0;
    for (var k = 0; k < 4; ++k) HEAP32[(out >> 2) + k] = e[k];
    return 1;
  },
  qv_web_poll_pads__deps: ['$QV'],
  qv_web_poll_pads: function() { QV.pollPads(); },
  qv_web_start_pads__deps: ['$QV'],
  qv_web_start_pads: function() { QV.padsStarted = true; },
  // The loop gives the page its turn here: nothing of the game runs until the browser's next frame, which does
  // not come while the tab is hidden.
  qv_web_next_frame__deps: ['$Asyncify'],
  qv_web_next_frame__async: true,
  qv_web_next_frame: function() {
    return Asyncify.handleSleep(function(wakeUp) { window.requestAnimationFrame(function() { wakeUp(); }); });
  },
  qv_web_wait__deps: ['$Asyncify'],
  qv_web_wait__async: true,
  qv_web_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, ms); });
  },
  qv_web_fullscreen__deps: ['$QV'],
  qv_web_fullscreen: function(on) {
    if (!QV.canvas) return 0;
    if (on && !document.fullscreenElement && QV.canvas.requestFullscreen) {
      QV.canvas.requestFullscreen().catch(function() {});
      return 1;
    }
    if (!on && document.fullscreenElement && document.exitFullscreen) {
      document.exitFullscreen().catch(function() {});
      return 1;
    }
    return 0;
  },
  qv_web_is_fullscreen: function() { return document.fullscreenElement ? 1 : 0; },
  qv_web_set_icon: function(argb, width, height) {
    var c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    var ctx = c.getContext('2d');
    var image = ctx.createImageData(width, height);
    var words = new Uint32Array(image.data.buffer);
    for (var i = 0; i < width * height; ++i) {
      var p = HEAPU32[(argb >> 2) + i];
      words[i] = (p & 0xFF00FF00) | ((p & 0xFF) << 16) | ((p >> 16) & 0xFF);
    }
    ctx.putImageData(image, 0, 0);
    var link = document.querySelector('link[rel="icon"]') || document.head.appendChild(document.createElement('link'));
    link.rel = 'icon';
    link.href = c.toDataURL('image/png');
  },
  qv_web_message: function(caption, text) {
    var box = document.getElementById('message');
    if (!box) return;
    box.textContent = UTF8ToString(caption) + ': ' + UTF8ToString(text);
    box.hidden = false;
  },

  qv_web_audio_open__deps: ['$QV'],
  qv_web_audio_open: function() {
    if (QV.audio) return 1;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      QV.audio = new Context();
    } catch (e) {
      return 0;
    }
    return 1;
  },
  qv_web_audio_play__deps: ['$QV', 'qv_web_audio_stop'],
  qv_web_audio_play: function(samples, frames, channels, rate) {
    if (!QV.audio) return 0;
    var buffer;
    try {
      buffer = QV.audio.createBuffer(channels, frames, rate);
    } catch (e) {
      return 0;  // a rate or a length the browser cannot hold
    }
    for (var ch = 0; ch < channels; ++ch) {
      var out = buffer.getChannelData(ch);
      for (var i = 0, j = (samples >> 1) + ch; i < frames; ++i, j += channels) out[i] = HEAP16[j] / 32768;
    }
    _qv_web_audio_stop();
    var source = QV.audio.createBufferSource();
    source.buffer = buffer;
    source.connect(QV.audio.destination);
    source.onended = function() { if (QV.source === source) QV.playing = false; };
    QV.source = source;
    QV.playing = true;
    source.start();
    return 1;
  },
  qv_web_audio_stop__deps: ['$QV'],
  qv_web_audio_stop: function() {
    if (!QV.source) return;
    var s = QV.source;
    QV.source = null;
    QV.playing = false;
    try { s.stop(); } catch (e) {}
  },
  qv_web_audio_playing__deps: ['$QV'],
  qv_web_audio_playing: function() { return QV.playing ? 1 : 0; }
};

autoAddDeps(QvWebBackend, '$QV');
mergeInto(LibraryManager.library, QvWebBackend);
