// page_hooks.js -- what the browser tests put into the page before its own scripts (cdp.py's before_load): the
// page's test hooks (window.qvTest) and a way to step its frames one by one under a scripted clock.
// __QV_OPTIONS__ is replaced by the test: {env, args, stepped, pad}.
(function() {
  var options = __QV_OPTIONS__;
  var realFrame = window.requestAnimationFrame.bind(window);
  var clock = 0;
  var queue = [];
  window.qvTest = {env: options.env || {}, args: options.args || []};
  if (options.stepped) {
    // The clock stands still while a frame's pass runs; the test moves it, then runs the frame's callback.
    window.qvTest.now = function() { return clock; };
    window.requestAnimationFrame = function(callback) {
      queue.push(callback);
      return queue.length;
    };
  }
  window.qvHooks = {
    // Sets the clock to t and runs the callbacks that wait for a frame; how many there were.
    step: function(t) {
      clock = t;
      var callbacks = queue.splice(0);
      for (var i = 0; i < callbacks.length; ++i) callbacks[i](t);
      return callbacks.length;
    },
    setClock: function(t) { clock = t; },
    waiting: function() { return queue.length; },
    // Calls that put a picture on the game's canvas, whichever of them the page uses.
    draws: 0,
    // Animation frames the browser itself gave (stepped or not: the browser's own, which a hidden tab has none of).
    browserFrames: 0
  };
  var count = function(proto, name) {
    var original = proto[name];
    proto[name] = function() {
      if (this.canvas && this.canvas.id === 'screen') window.qvHooks.draws++;
      return original.apply(this, arguments);
    };
  };
  count(CanvasRenderingContext2D.prototype, 'putImageData');
  count(CanvasRenderingContext2D.prototype, 'drawImage');
  // Sounds started, and the output each last started on (which must be running for it to be heard).
  window.qvHooks.sounds = 0;
  window.qvHooks.audio = null;
  var start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function() {
    window.qvHooks.sounds++;
    window.qvHooks.audio = this.context;
    return start.apply(this, arguments);
  };
  if (options.pad) {
    // One game controller in the browser's standard layout, which the test presses through qvHooks.pad.
    var buttons = [];
    for (var b = 0; b < 17; ++b) buttons.push({pressed: false, touched: false, value: 0});
    window.qvHooks.pad = {id: 'test pad', index: 0, connected: true, mapping: 'standard', buttons: buttons,
                          axes: [0, 0, 0, 0], timestamp: 0};
    window.qvHooks.press = function(button, down) {
      buttons[button] = {pressed: down, touched: down, value: down ? 1 : 0};
    };
    navigator.getGamepads = function() { return [window.qvHooks.pad]; };
  }
  (function tick() {
    window.qvHooks.browserFrames++;
    realFrame(tick);
  })();
})();
