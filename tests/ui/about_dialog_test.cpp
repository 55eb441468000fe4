// The About dialog: centred, the version from the string table, the lettering stretched into its
// frame and drawn there, and released when the dialog ends.
#include "ui/about_dialog.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QTimer>

#include "platform/gpi/gpi.h"
#include "platform/resource/resource_access.h"
#include "platform/win/dialog.h"
#include "platform/win/system_values.h"
#include "resources/kavrod.h"
#include "ui/app_context.h"
#include "ui/program_documents.h"
#include "ui_fixture.h"

namespace {

class AboutDialog : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    ctx_.anchorBlock = hab_;
    ctx_.resourceModule = module_;
  }
  SWP posOf(HWND hwnd) const {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
  }
  ProgramDocuments documents_;
  AppContext ctx_{documents_};
};

TEST_F(AboutDialog, ShowsTheVersionAndTheLetteringInItsFrame) {
  const HWND dlg =
      WinLoadDlg(HWND_DESKTOP, HWND_DESKTOP, AboutDialogProc, module_, DLG_ABOUT, &ctx_);
  ASSERT_NE(dlg, NULLHANDLE);
  EXPECT_EQ(itemText(dlg, IDC_ABOUT_VERSION), "Version 2.0c");
  EXPECT_FALSE(itemText(dlg, IDC_ABOUT_NOTICE1).empty()) << "the owner notice stands";

  const SWP dialog = posOf(dlg);
  EXPECT_EQ(dialog.x, (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - dialog.cx) / 2);
  EXPECT_EQ(dialog.y, (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - dialog.cy) / 2);

  const SWP frame = posOf(WinWindowFromID(dlg, IDC_ABOUT_BITMAP_FRAME));
  ASSERT_NE(AboutLettering(), NULLHANDLE);
  BITMAPINFOHEADER header{};
  ASSERT_TRUE(GpiQueryBitmapParameters(AboutLettering(), &header));
  EXPECT_EQ(header.cx, frame.cx - 2);
  EXPECT_EQ(header.cy, frame.cy - 2);

  // What the dialog paints inside the frame is the lettering, stretched as the layer stretches.
  BitmapResource resource;
  ASSERT_EQ(loadBitmapResource(module_, BMP_LOGO, resource), NO_ERROR);
  QImage lettering;
  ASSERT_TRUE(lettering.loadFromData(resource.bytes.data(), int(resource.bytes.size()), "BMP"));
  lettering =
      lettering.scaled(header.cx, header.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_RGB32);
  WinShowWindow(dlg, TRUE);
  const QImage shown = uitest::widgetOf(dlg)->grab().toImage();
  const int left = frame.x + 1;
  const int top = dialog.cy - (frame.y + 1) - header.cy;
  int differing = 0;
  for (int y = 0; y < header.cy; y += 3)
    for (int x = 0; x < header.cx; x += 3)
      if ((shown.pixel(left + x, top + y) & 0xffffff) != (lettering.pixel(x, y) & 0xffffff))
        ++differing;
  EXPECT_EQ(differing, 0);

  WinDestroyWindow(dlg);
  EXPECT_EQ(AboutLettering(), NULLHANDLE) << "the bitmap lives only while the dialog does";
}

TEST_F(AboutDialog, OkEndsTheModalDialogAndReleasesTheBitmap) {
  HBITMAP whileOpen = NULLHANDLE;
  // Once the dialog is up, the user presses Enter on it: "~Ok" is its default button.
  QTimer press;
  QObject::connect(&press, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || w->windowTitle() != QLatin1String("Kavro")) continue;
      press.stop();
      whileOpen = AboutLettering();
      QApplication::setActiveWindow(w);
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : w;
      QTest::keyClick(target, Qt::Key_Return);
      return;
    }
  });
  press.start(10);
  const ULONG result =
      WinDlgBox(HWND_DESKTOP, HWND_DESKTOP, AboutDialogProc, module_, DLG_ABOUT, &ctx_);
  EXPECT_EQ(result, DID_OK_BUTTON);
  EXPECT_NE(whileOpen, NULLHANDLE);
  EXPECT_EQ(AboutLettering(), NULLHANDLE);
  BITMAPINFOHEADER header{};
  EXPECT_FALSE(GpiQueryBitmapParameters(whileOpen, &header)) << "deleted, not only forgotten";
}

}  // namespace
