#include "platform/thread/thread_start.h"

#include <pthread.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct StartedThread {
  pthread_t thread;
  std::size_t stackSize;
};

struct Start {
  ThreadBody body;
  void* arg;
};

std::mutex threadsMutex;
std::map<ULONG, StartedThread> threads;
ULONG nextId = 1;

void* run(void* p) {
  const Start start = *static_cast<Start*>(p);
  delete static_cast<Start*>(p);
  start.body(start.arg);
  return nullptr;
}

}  // namespace

ULONG beginThread(ThreadBody body, std::size_t stackSize, void* arg) {
  if (!body) return 0;
  const std::size_t size = std::max(stackSize, pm::kMinimumStack);
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return 0;
  const bool sized = pthread_attr_setstacksize(&attr, size) == 0;
  auto* start = new Start{body, arg};
  pthread_t thread;
  std::lock_guard lock(threadsMutex);
  const bool started = sized && pthread_create(&thread, &attr, run, start) == 0;
  pthread_attr_destroy(&attr);
  if (!started) {
    delete start;
    return 0;
  }
  const ULONG id = nextId++;
  threads[id] = {thread, size};
  return id;
}

BOOL waitThread(ULONG tid) {
  pthread_t thread;
  {
    std::lock_guard lock(threadsMutex);
    auto it = threads.find(tid);
    if (it == threads.end()) return FALSE;
    thread = it->second.thread;
    threads.erase(it);
  }
  return pthread_join(thread, nullptr) == 0 ? TRUE : FALSE;
}

std::size_t threadStackSize(ULONG tid) {
  std::lock_guard lock(threadsMutex);
  auto it = threads.find(tid);
  return it == threads.end() ? 0 : it->second.stackSize;
}
