/**
 * tasks.js - a small task board: lists, cards and drag-and-drop between
 * them, kept in local storage.
 */
'use strict';

const STORAGE_KEY = 'task-board';
const DEFAULT_LISTS = ['To do', 'Doing', 'Done'];

/* Ids are short and only need to be unique within one board. */
let nextId = 1;
function newId(prefix) {
  return prefix + '-' + (nextId++).toString(36);
}

function loadBoard() {
  const saved = window.localStorage.getItem(STORAGE_KEY);
  if (!saved) {
    return {
      lists: DEFAULT_LISTS.map((title) => ({
        id: newId('list'),
        title: title,
        cards: [],
      })),
    };
  }
  try {
    return JSON.parse(saved);
  } catch (err) {
    console.warn('board in storage is damaged, starting afresh', err);
    window.localStorage.removeItem(STORAGE_KEY);
    return loadBoard();
  }
}

function saveBoard(board) {
  window.localStorage.setItem(STORAGE_KEY,
                              JSON.stringify(board));
}

class Board {
  constructor(root, board) {
    this.root = root;
    this.board = board;
    this.dragging = null;
    root.addEventListener('dragstart', (event) => {
      const card = event.target.closest('.card');
      if (card) {
        this.dragging = card.dataset.id;
        event.dataTransfer.effectAllowed = 'move';
      }
    });
    root.addEventListener('drop', (event) => this.onDrop(event));
  }

  findCard(id) {
    for (const list of this.board.lists) {
      const index = list.cards.findIndex((card) => card.id === id);
      if (index >= 0) {
        return { list, index };
      }
    }
    return null;
  }

  addCard(listId, text) {
    const list = this.board.lists.find((l) => l.id === listId);
    if (!list || text.trim() === '') {
      return false;
    }
    list.cards.push({ id: newId('card'), text: text.trim(),
                      created: Date.now() });
    this.render();
    return true;
  }

  onDrop(event) {
    event.preventDefault();
    const target = event.target.closest('.list');
    if (!target || !this.dragging) {
      return;
    }
    const found = this.findCard(this.dragging);
    if (found) {
      const [card] = found.list.cards.splice(found.index, 1);
      const list = this.board.lists.find(
        (l) => l.id === target.dataset.id
      );
      list.cards.push(card);
    }
    this.dragging = null;
    this.render();
  }

  /*
   * Rebuilds the whole board; it is small enough that diffing would
   * cost more than it saves.
   */
  render() {
    this.root.innerHTML = '';
    this.board.lists.forEach((list) => {
      const column = document.createElement('section');
      column.className = 'list';
      column.dataset.id = list.id;
      column.innerHTML = `<h2>${list.title}</h2>`;
      for (const card of list.cards) {
        const item = document.createElement('article');
        item.className = 'card';
        item.draggable = true;
        item.dataset.id = card.id;
        item.textContent = card.text;
        column.appendChild(item);
      }
      this.root.appendChild(column);
    });
    saveBoard(this.board);
  }
}

function keyAction(event) {
  switch (event.key) {
    case 'n':
      return 'new';
    case 'Delete':
    case 'Backspace':
      return 'remove';
    default:
      return null;
  }
}
/**
 * Sends the board to the server, at most once a second; later calls
 * within the second replace the board that is sent.
 *
 * @param {string} url where the board is put
 * @returns {(board: object) => Promise<void>}
 */
function makeSaver(url, { delay = 1000, fetchImpl = window.fetch } = {}) {
  let timer = null;
  let pending = null;

  async function flush() {
    const body = JSON.stringify(pending);
    pending = null;
    timer = null;
    try {
      const response = await fetchImpl(url, {
        method: 'PUT',
        headers: { 'Content-Type': 'application/json' },
        body,
      });
      if (!response.ok) {
        throw new Error(`saving failed: ${response.status}`);
      }
    } catch (error) {
      console.warn(error.message);
    } finally {
      document.body.classList.remove('saving');
    }
  }

  return function save(board) {
    pending = board;
    document.body.classList.add('saving');
    if (timer === null) {
      timer = setTimeout(flush, delay);
    }
  };
}

const cardTemplate = (card) => `
  <li class="card" data-id="${card.id}" draggable="true">
    <span class="text">${escapeHtml(card.text)}</span>
    <button class="remove" title="Remove">&times;</button>
  </li>`;

function escapeHtml(text) {
  return text
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;');
}

export class Filter {
  #words = [];

  constructor(input, onChange) {
    input.addEventListener('input', () => {
      this.#words = input.value
        .toLowerCase()
        .split(/\s+/)
        .filter(Boolean);
      onChange(this);
    });
  }

  matches(card) {
    const text = card.text.toLowerCase();
    return this.#words.length === 0
      ? true
      : this.#words.every((word) => text.includes(word));
  }
}


document.addEventListener('DOMContentLoaded', () => {
  const root = document.getElementById('board');
  const board = new Board(root, loadBoard());
  board.render();
  document.addEventListener('keydown', (event) => {
    const action = keyAction(event);
    if (action === 'new' &&
        !event.target.matches('input, textarea')) {
      const text = window.prompt('Card text');
      if (text) {
        board.addCard(board.board.lists[0].id, text);
      }
    }
  });
});
