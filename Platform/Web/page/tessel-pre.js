// Before the program starts: this tab must be the only one with the game, as a second desktop
// game on the same saves is refused; then the saves come from the browser's storage.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const saves = '/save';
  addRunDependency('tessel-saves');

  const refuse = () => {
    const language = (new URLSearchParams(location.search).get('lang') || navigator.language || '').toLowerCase();
    Module.tesselMessage(language.startsWith('zh')
        ? '游戏已在另一个标签页中打开。请在那里继续玩，或关闭那个标签页后重新载入本页。'
        : 'The game is open in another tab. Play on there, or close that tab and reload this page.');
    console.log('the game is open in another tab; this one touches nothing');
  };

  const load = () => {
    FS.mkdir(saves);
    FS.mount(IDBFS, {}, saves);
    FS.syncfs(true, error => {
      if (error) {
        console.error('error: the saves cannot be read from the browser\'s storage: ' + error);
      }
      removeRunDependency('tessel-saves');
    });
  };

  // Every record and preference write is carried to the browser's storage at once; writes that
  // come while one is on their way follow it in one more.
  let syncing = false;
  let again = false;
  Module.tesselSync = () => {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, error => {
      syncing = false;
      if (error) {
        console.error('error: the saves cannot be written to the browser\'s storage: ' + error);
      }
      if (again) {
        again = false;
        Module.tesselSync();
      }
    });
  };

  if (!navigator.locks) {
    console.warn('warning: this browser cannot tell whether the game is open in another tab');
    load();
    return;
  }
  const name = 'tessel:' + new URL('.', location.href).pathname;
  navigator.locks.request(name, {ifAvailable: true}, lock => {
    if (!lock) {
      refuse();
      return undefined;
    }
    load();
    // Held as long as this tab lives.
    return new Promise(() => {});
  });
});

// The game's canvas keeps what was drawn on it once shown, so a frame that changes a little
// redraws only that, as a desktop window does; a browser that drops the drawing buffer after
// each frame would have every frame drawn whole.
(function () {
  const getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type, attributes) {
    if (this === Module.canvas && (type === 'webgl' || type === 'webgl2')) {
      attributes = Object.assign({}, attributes, {preserveDrawingBuffer: true});
    }
    return getContext.call(this, type, attributes);
  };
})();

// A page asleep on a still screen wakes at once for input, as a desktop window does.
['pointerdown', 'pointermove', 'pointerup', 'touchstart', 'touchmove', 'touchend', 'touchcancel',
 'keydown', 'keyup', 'wheel', 'resize'].forEach(type => {
  window.addEventListener(type, () => {
    if (typeof runtimeInitialized !== 'undefined' && runtimeInitialized && Module._tessel_wake) {
      Module._tessel_wake();
    }
  }, {capture: true, passive: true});
});
