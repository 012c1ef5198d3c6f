// A stand-in for the browser's localStorage under node (node --require this).
// Setting `refuseWrites` makes setItem throw, as a browser does when storage
// is full or blocked.
'use strict';

class MemoryStorage {
  #items = new Map();
  refuseWrites = false;

  get length() { return this.#items.size; }
  key(index) { return [...this.#items.keys()][index] ?? null; }
  getItem(key) { return this.#items.has(String(key)) ? this.#items.get(String(key)) : null; }
  setItem(key, value) {
    if (this.refuseWrites) throw new Error('QuotaExceededError: the stand-in storage refuses writes');
    this.#items.set(String(key), String(value));
  }
  removeItem(key) { this.#items.delete(String(key)); }
  clear() { this.#items.clear(); }
}

globalThis.localStorage = new MemoryStorage();
