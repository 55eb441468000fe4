#include "platform/win/window_class.h"

#include <map>
#include <mutex>

#include "platform/win/pm_errors.h"

namespace pm {

namespace {
struct ClassRegistry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const WindowClass>, std::less<>> classes;
};
ClassRegistry& registry() {
  static ClassRegistry r;
  return r;
}

bool store(WindowClass c) {
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(c.name);
  // A system class keeps its procedure: program code may only register classes of its own.
  if (it != r.classes.end() && it->second->ownsPeer && !c.ownsPeer) return false;
  std::string name = c.name;
  r.classes[name] = std::make_shared<const WindowClass>(std::move(c));
  return true;
}
}  // namespace

std::shared_ptr<const WindowClass> findClass(PCSZ className) {
  if (!className) return nullptr;
  auto& r = registry();
  std::lock_guard lock(r.mutex);
  auto it = r.classes.find(className);
  return it == r.classes.end() ? nullptr : it->second;
}

void registerSystemClass(PCSZ className, PFNWP proc, ULONG classStyle, ULONG windowWords,
                         bool ownsPeer) {
  store({className, proc, classStyle, windowWords, ownsPeer});
}

}  // namespace pm

BOOL WinRegisterClass(HAB, PCSZ className, PFNWP proc, ULONG classStyle, ULONG windowWords) {
  if (!className || !*className || !proc) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "Class name or procedure missing.");
    return FALSE;
  }
  if (!pm::store({className, proc, classStyle, windowWords, false})) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER, "A system class cannot be replaced.");
    return FALSE;
  }
  return TRUE;
}
