'use strict';

const kRefreshInterval = 3000;  // ms

// A form's answer is a session file, so the page stays, and has to say that something happens.
document.addEventListener('submit', () => setTimeout(() => {
  document.querySelector('main').hidden = true;
  document.getElementById('starting').hidden = false;
}));

// The list is replaced only when it has changed, which leaves the keyboard focus where it is.
async function refreshBattles(list) {
  try {
    const answer = await fetch(location.href);
    const page = new DOMParser().parseFromString(await answer.text(), 'text/html');
    const fresh = page.getElementById('battles');
    if (fresh && !fresh.isEqualNode(list)) {
      list.replaceChildren(...fresh.childNodes);
    }
  } catch {
    // The site may be back by the next time.
  }
  setTimeout(refreshBattles, kRefreshInterval, list);
}

const battles = document.getElementById('battles');
if (battles) {
  setTimeout(refreshBattles, kRefreshInterval, battles);
}
