#include <sys/stat.h>
#include <sys/xattr.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <vector>

#include "file_dialog_answer.h"
#include "platform/win/dialog.h"
#include "platform/win/file_dialog.h"
#include "qt_fixture.h"

namespace {

std::vector<ULONG> hookHeard;
MRESULT fileDialogHook(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
  if (msg == WM_HELP) {
    hookHeard.push_back(msg);
    return nullptr;
  }
  return WinDefFileDlgProc(hwnd, msg, mp1, mp2);
}

class FileDialog : public test::WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    hookHeard.clear();
    ASSERT_TRUE(dir.isValid());
    QFile f(dir.filePath("CAR"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
  }
  // Runs `act` on the dialog once it is up.
  FILEDLG run(ULONG fl, std::function<void(QFileDialog&)> act) {
    FILEDLG fd{};
    fd.cbSize = sizeof fd;
    fd.fl = fl;
    fd.pszTitle = const_cast<char*>("File Open");
    fd.pfnDlgProc = fileDialogHook;
    fd.pszIType = const_cast<char*>("Kavro");
    const QByteArray start = (dir.path() + "/*").toLocal8Bit();
    std::snprintf(fd.szFullFile, sizeof fd.szFullFile, "%s", start.constData());
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      act(*d);
    });
    ran = WinFileDlg(HWND_DESKTOP, NULLHANDLE, &fd);
    return fd;
  }
  QTemporaryDir dir;
  HWND ran = NULLHANDLE;
};

TEST_F(FileDialog, OpensInTheFolderWithTitleAndHelpButtonAndReturnsTheChoice) {
  const FILEDLG fd = run(FDS_CENTER | FDS_HELPBUTTON | FDS_OPEN_DIALOG, [&](QFileDialog& d) {
    EXPECT_EQ(d.windowTitle(), "File Open");
    EXPECT_EQ(QDir(d.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_TRUE(d.nameFilters().front().startsWith("Kavro"));
    auto* box = d.findChild<QDialogButtonBox*>();
    ASSERT_NE(box, nullptr);
    QPushButton* help = nullptr;
    for (auto* b : box->buttons())
      if (box->buttonRole(b) == QDialogButtonBox::HelpRole) help = qobject_cast<QPushButton*>(b);
    ASSERT_NE(help, nullptr);
    help->click();
    EXPECT_TRUE(test::answerFileDialog(d, dir.filePath("CAR").toStdString()));
  });
  EXPECT_NE(ran, NULLHANDLE);
  EXPECT_EQ(fd.lReturn, DID_OK);
  EXPECT_EQ(QDir(QFileInfo(fd.szFullFile).path()).canonicalPath() + "/CAR",
            QDir(dir.path()).canonicalPath() + "/CAR");
  EXPECT_EQ(hookHeard, (std::vector<ULONG>{WM_HELP}));
}

TEST_F(FileDialog, CancelLeavesTheNameAlone) {
  const FILEDLG fd = run(FDS_CENTER | FDS_SAVEAS_DIALOG, [](QFileDialog& d) {
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    d.reject();
  });
  EXPECT_EQ(fd.lReturn, DID_CANCEL);
  EXPECT_EQ(std::string(fd.szFullFile), (dir.path() + "/*").toStdString());
}

TEST_F(FileDialog, TypeFilterReadsTheTypeAttribute) {
  const QByteArray path = dir.filePath("CAR").toLocal8Bit();
  EXPECT_FALSE(pm::fileHasType(path.constData(), "Kavro"));
  const char type[] = "Kavro";
  if (setxattr(path.constData(), "user.TYPE", type, sizeof type - 1, 0) != 0)
    GTEST_SKIP() << "the file system here keeps no user attributes";
  EXPECT_TRUE(pm::fileHasType(path.constData(), "Kavro"));
}

TEST_F(FileDialog, TypeFilterKnowsRegisteredFirstBytesOfRegularFiles) {
  const char signature[] = {'S', 0x03, 0x00, 'I', 'G'};
  ASSERT_TRUE(WinRegisterFileTypeSignature("SigType", signature, sizeof signature));
  const auto write = [&](const char* name, const std::string& bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return dir.filePath(name).toLocal8Bit();
  };
  struct SignatureCase {
    const char* name;
    QByteArray path;
    bool ofType;
  };
  const SignatureCase cases[] = {
      {"begins with the bytes", write("loan", std::string(signature, sizeof signature) + "rest"),
       true},
      {"other bytes", write("other", "S\x03\x00IX and more"), false},
      {"shorter than the bytes", write("short", "S\x03"), false},
      {"empty", write("empty", ""), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pm::fileHasType(c.path.constData(), "SigType"), c.ofType) << c.name;
  EXPECT_FALSE(pm::fileHasType(cases[0].path.constData(), "Other type")) << "another type's file";
  // A FIFO is not read, so the dialog never waits on one.
  const QByteArray fifo = dir.filePath("pipe").toLocal8Bit();
  ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
  EXPECT_FALSE(pm::fileHasType(fifo.constData(), "SigType"));
  EXPECT_FALSE(WinRegisterFileTypeSignature("SigType", signature, 0));
}

TEST_F(FileDialog, TooSmallRecordIsRefused) {
  FILEDLG fd{};
  fd.cbSize = 4;
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, NULLHANDLE, &fd), NULLHANDLE);
  EXPECT_EQ(WinFileDlg(HWND_DESKTOP, NULLHANDLE, nullptr), NULLHANDLE);
}

}  // namespace
