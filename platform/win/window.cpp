#include "platform/win/window.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/win/generation_table.h"

namespace pm {

namespace {
GenerationTable<Window>& windowTable() {
  // Never destroyed: what is left in it at exit must not be torn down after the widget library.
  static auto* table = new GenerationTable<Window>;
  return *table;
}
}  // namespace

Window::Window(std::shared_ptr<const WindowClass> cls, std::shared_ptr<MessageQueue> q)
    : windowClass(std::move(cls)),
      queue(std::move(q)),
      procedure_(windowClass->procedure),
      words_(windowClass->windowWords / 4, nullptr) {}

PFNWP Window::procedure() const {
  return procedure_.load(std::memory_order_acquire);
}

PFNWP Window::setProcedure(PFNWP p) {
  return procedure_.exchange(p, std::memory_order_acq_rel);
}

HWND Window::parent() const {
  std::lock_guard lock(mutex_);
  return parent_;
}

HWND Window::owner() const {
  std::lock_guard lock(mutex_);
  return owner_;
}

void Window::setParent(HWND h) {
  std::lock_guard lock(mutex_);
  parent_ = h;
}

void Window::setOwner(HWND h) {
  std::lock_guard lock(mutex_);
  owner_ = h;
}

USHORT Window::id() const {
  std::lock_guard lock(mutex_);
  return id_;
}

void Window::setId(USHORT id) {
  std::lock_guard lock(mutex_);
  id_ = id;
}

ULONG Window::style() const {
  std::lock_guard lock(mutex_);
  return style_;
}

void Window::setStyle(ULONG s) {
  std::lock_guard lock(mutex_);
  style_ = s;
}

std::string Window::text() const {
  std::lock_guard lock(mutex_);
  return text_;
}

void Window::setText(std::string t) {
  std::lock_guard lock(mutex_);
  text_ = std::move(t);
}

WindowGeometry Window::geometry() const {
  std::lock_guard lock(mutex_);
  return geometry_;
}

void Window::setGeometry(const WindowGeometry& g) {
  std::lock_guard lock(mutex_);
  geometry_ = g;
}

bool Window::setPointer(LONG offset, void* p) {
  std::lock_guard lock(mutex_);
  if (offset < 0 || offset % 4 != 0 || static_cast<std::size_t>(offset / 4) >= words_.size())
    return false;
  words_[offset / 4] = p;
  return true;
}

bool Window::queryPointer(LONG offset, void** p) const {
  std::lock_guard lock(mutex_);
  if (offset < 0 || offset % 4 != 0 || static_cast<std::size_t>(offset / 4) >= words_.size())
    return false;
  *p = words_[offset / 4];
  return true;
}

std::vector<HWND> Window::children() const {
  std::lock_guard lock(mutex_);
  return children_;
}

void Window::addChild(HWND h, bool atBottom) {
  std::lock_guard lock(mutex_);
  if (atBottom)
    children_.push_back(h);
  else
    children_.insert(children_.begin(), h);
}

void Window::removeChild(HWND h) {
  std::lock_guard lock(mutex_);
  std::erase(children_, h);
}

bool Window::destroying() const {
  std::lock_guard lock(mutex_);
  return destroying_;
}

void Window::setDestroying() {
  std::lock_guard lock(mutex_);
  destroying_ = true;
}

WindowPeer* Window::peer() const {
  return peerShown_.load(std::memory_order_acquire);
}

void Window::setPeer(std::unique_ptr<WindowPeer> p) {
  std::unique_ptr<WindowPeer> old;
  {
    std::lock_guard lock(mutex_);
    old = std::exchange(peer_, std::move(p));
    peerShown_.store(peer_.get(), std::memory_order_release);
  }
}

std::unique_ptr<WindowPeer> Window::takePeer() {
  std::lock_guard lock(mutex_);
  peerShown_.store(nullptr, std::memory_order_release);
  return std::move(peer_);
}

std::shared_ptr<Window> findWindow(HWND hwnd) {
  return windowTable().find(hwnd);
}

std::uint64_t windowErasures() {
  return windowTable().erasures();
}

HWND registerWindow(std::shared_ptr<Window> w) {
  Window* raw = w.get();
  const HWND h = windowTable().insert(std::move(w));
  raw->hwnd = h;
  return h;
}

std::shared_ptr<Window> unregisterWindow(HWND hwnd) {
  return windowTable().erase(hwnd);
}

}  // namespace pm
