#include "platform/win/file_dialog.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "platform/win/dialog.h"
#include "platform/win/dialog_state.h"
#include "platform/win/pm_errors.h"
#include "platform/win/pm_window.h"
#include "platform/win/qt_peer.h"
#include "platform/win/system_language.h"
#include "platform/win/window_class.h"

namespace pm {

namespace {

constexpr PCSZ kFileDialogClass = "#FILEDLG";
constexpr SystemText kAllFilesText{"<All Files>", "<Tous les fichiers>", "<Alle Dateien>"};

// The .TYPE attribute holds a length-prefixed list of types; any of them names the file's type.
bool typeListHolds(const std::string& value, const std::string& type) {
  return value.find(type) != std::string::npos;
}

// Keeps folders, and files of the chosen type.
class TypeFilter : public QSortFilterProxyModel {
 public:
  TypeFilter(std::string type, QObject* parent)
      : QSortFilterProxyModel(parent), type_(std::move(type)) {}

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    auto* fs = qobject_cast<QFileSystemModel*>(sourceModel());
    if (!fs || type_.empty()) return true;
    const QModelIndex i = fs->index(row, 0, parent);
    if (fs->isDir(i)) return true;
    return fileHasType(fs->filePath(i).toLocal8Bit().constData(), type_.c_str());
  }

 private:
  std::string type_;
};

std::pair<QString, QString> folderAndPattern(const char* full) {
  const QString f = QString::fromLocal8Bit(full);
  const auto slash = f.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return {QString(), f.isEmpty() ? QStringLiteral("*") : f};
  const QString pattern = f.mid(slash + 1);
  return {slash == 0 ? QStringLiteral("/") : f.left(slash),
          pattern.isEmpty() ? QStringLiteral("*") : pattern};
}

void addHelpButton(QFileDialog& d, HWND hwnd, PFNWP hook) {
  auto* box = d.findChild<QDialogButtonBox*>();
  if (!box) return;
  QPushButton* help = box->addButton(QDialogButtonBox::Help);
  QObject::connect(help, &QPushButton::clicked, [hwnd, hook] {
    hook(hwnd, WM_HELP, MPFROMSHORT(0), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
  });
}

std::mutex signaturesMutex;
std::map<std::string, std::string> signatures;

std::string signatureOf(const char* type) {
  std::lock_guard lock(signaturesMutex);
  const auto it = signatures.find(type);
  return it == signatures.end() ? std::string() : it->second;
}

// Only a regular file is read, and opening never waits (a FIFO in the folder, say).
bool beginsWith(const char* path, const std::string& signature) {
  if (signature.empty()) return false;
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  std::string head(signature.size(), '\0');
  const bool matches = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                       read(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size()) &&
                       head == signature;
  close(fd);
  return matches;
}

}  // namespace

bool fileHasType(const char* path, const char* type) {
  char value[256];
  const ssize_t n = getxattr(path, "user.TYPE", value, sizeof value);
  if (n > 0 && typeListHolds(std::string(value, static_cast<std::size_t>(n)), type)) return true;
  return beginsWith(path, signatureOf(type));
}

}  // namespace pm

BOOL WinRegisterFileTypeSignature(PCSZ type, const void* bytes, ULONG count) {
  if (!type || !*type || !bytes || count == 0) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER,
                    "The file type or its bytes are missing.");
    return FALSE;
  }
  std::lock_guard lock(pm::signaturesMutex);
  pm::signatures[type] = std::string(static_cast<const char*>(bytes), count);
  return TRUE;
}

MRESULT WinDefFileDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND WinFileDlg(HWND, HWND owner, PFILEDLG fd) {
  if (!fd || fd->cbSize < sizeof(FILEDLG)) {
    pm::recordError(SEVERITY_ERROR, PMERR_INVALID_PARAMETER,
                    "The file dialog record is missing or too small.");
    return NULLHANDLE;
  }
  static const bool registered = [] {
    pm::registerSystemClass(pm::kFileDialogClass, WinDefFileDlgProc, 0, 4, true);
    return true;
  }();
  (void)registered;
  // A window of the layer stands for the dialog, so that the hook can find its owner's help.
  const HWND hwnd = WinCreateWindow(HWND_OBJECT, pm::kFileDialogClass, "", 0, 0, 0, 0, 0, owner,
                                    HWND_BOTTOM, fd->usDlgId, nullptr, nullptr);
  if (!hwnd) return NULLHANDLE;
  const PFNWP hook = fd->pfnDlgProc ? fd->pfnDlgProc : WinDefFileDlgProc;
  if (fd->pfnDlgProc) WinSubclassWindow(hwnd, fd->pfnDlgProc);

  QWidget* ownerWidget = nullptr;
  if (auto* p = pm::qtPeerOf(pm::topLevelOf(owner))) ownerWidget = p->widget();
  const QString typeName = fd->pszIType ? QString::fromLocal8Bit(fd->pszIType) : QString();
  QFileDialog d(ownerWidget, fd->pszTitle ? QString::fromLocal8Bit(fd->pszTitle) : QString());
  d.setOption(QFileDialog::DontUseNativeDialog);
  d.setOption(QFileDialog::DontConfirmOverwrite);
  const bool save = fd->fl & FDS_SAVEAS_DIALOG;
  d.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  d.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const auto [folder, given] = pm::folderAndPattern(fd->szFullFile);
  if (!folder.isEmpty()) d.setDirectory(folder);
  // A name without wildcards is the file the dialog proposes, among its folder's files.
  const bool named = !given.contains(QLatin1Char('*')) && !given.contains(QLatin1Char('?'));
  const QString pattern = named ? QStringLiteral("*") : given;
  if (named) d.selectFile(given);
  QStringList filters;
  if (!typeName.isEmpty())
    filters << typeName + QStringLiteral(" (") + pattern + QStringLiteral(")");
  filters << QString::fromUtf8(pm::inSystemLanguage(pm::kAllFilesText)) + QStringLiteral(" (") +
                 pattern + QStringLiteral(")");
  d.setNameFilters(filters);
  // The dialog owns its proxy; one made for the dialog dies with it when filters are switched.
  auto* byType = new pm::TypeFilter(typeName.toStdString(), &d);
  if (!typeName.isEmpty()) d.setProxyModel(byType);
  QObject::connect(&d, &QFileDialog::filterSelected, [&d, byType, typeName](const QString& f) {
    d.setProxyModel(!typeName.isEmpty() && f.startsWith(typeName) ? byType : nullptr);
  });
  if (fd->fl & FDS_HELPBUTTON) pm::addHelpButton(d, hwnd, hook);

  const HWND focusBefore = WinQueryFocus(HWND_DESKTOP);
  const bool accepted = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
  pm::returnToOwner(owner, focusBefore, NULLHANDLE);
  fd->lReturn = accepted ? DID_OK : DID_CANCEL;
  if (accepted) {
    const QByteArray chosen = d.selectedFiles().front().toLocal8Bit();
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(chosen.size()), CCHMAXPATH - 1);
    std::memcpy(fd->szFullFile, chosen.constData(), n);
    fd->szFullFile[n] = '\0';
  }
  WinDestroyWindow(hwnd);
  return hwnd;
}
