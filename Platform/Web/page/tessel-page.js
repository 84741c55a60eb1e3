// The page around the game: its flags from the page's address, its log in the console, sound
// once the player has touched the page, and the page's test interface:
//   tessel.dump()        the scene as the program's --dump writes it, with "screenSize"; null
//                        before the game's first frame
//   tessel.script(text)  plays lines of the input-script language on the frame loop; a promise
//                        that resolves after the last line and rejects with "LINE: what is wrong"
'use strict';

var Module = (function () {
  const params = new URLSearchParams(location.search);
  // The flags that make sense on a page, by the names the program has for them.
  const flags = ['lang', 'scene', 'level', 'seed', 'ads', 'ad-seconds', 'ad-config', 'server', 'screen'];
  const args = ['--data-dir', '/save', '--assets', '/data'];
  for (const name of flags) {
    const value = params.get(name);
    if (value !== null) {
      args.push('--' + name, value);
    }
  }
  if (params.get('verbose') === '1') {
    args.push('--verbose');
  }

  const scripts = new Map();
  let lastScript = 0;
  let soundAllowed = false;

  const audioContext = () => (Module.SDL2 && Module.SDL2.audioContext) || null;
  const resumeSound = () => {
    const context = audioContext();
    if (context && context.state !== 'running' && !document.hidden) {
      context.resume();
    }
  };
  // Browsers start no sound before the player's first touch, click or key.
  const allowSound = () => {
    soundAllowed = true;
    resumeSound();
  };
  for (const kind of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(kind, allowSound, {capture: true, passive: true});
  }
  // A hidden page is a game in the background: the music stops with the clock.
  document.addEventListener('visibilitychange', () => {
    const context = audioContext();
    if (document.hidden) {
      if (context) {
        context.suspend();
      }
      if (Module.tesselSync) {
        Module.tesselSync();
      }
    } else if (soundAllowed) {
      resumeSound();
    }
  });
  window.addEventListener('pagehide', () => Module.tesselSync && Module.tesselSync());

  window.tessel = {
    dump() {
      if (!Module.calledRun) {
        return null;
      }
      const text = Module.ccall('tessel_dump', 'number', [], []);
      return text ? JSON.parse(Module.UTF8ToString(text)) : null;
    },
    script(text) {
      return new Promise((resolve, reject) => {
        const number = ++lastScript;
        if (!Module.calledRun ||
            !Module.ccall('tessel_play_script', 'number', ['number', 'string'], [number, String(text)])) {
          reject(new Error('the game has not started'));
          return;
        }
        scripts.set(number, {resolve, reject});
      });
    },
  };

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').catch(
        error => console.warn('the game cannot be kept for offline play: ' + error));
  }

  return {
    arguments: args,
    canvas: document.getElementById('canvas'),
    print: line => console.log(line),
    // The log's own levels become the console's.
    printErr: line => {
      // A parameter the program refuses stops it before it plays: the page says which.
      if (line.startsWith('tessel: ')) {
        Module.tesselMessage('The page\'s address asks for what the game cannot do. ' + line);
        console.error(line);
      } else if (line.startsWith('error: ')) {
        console.error(line);
      } else if (line.startsWith('warning: ')) {
        console.warn(line);
      } else {
        console.log(line);
      }
    },
    tesselSettle(number, problem) {
      const script = scripts.get(number);
      scripts.delete(number);
      if (script) {
        if (problem) {
          script.reject(new Error(problem));
        } else {
          script.resolve();
        }
      }
    },
    tesselMessage(text) {
      const message = document.getElementById('tessel-message');
      message.textContent = text;
      message.style.display = 'flex';
    },
  };
})();
