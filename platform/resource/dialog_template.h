// A dialog template as the window layer reads it from a resource module: the frame and its
// controls in the order they are created (which is also the tab order).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/os2def.h"

// The predefined control classes, by OS/2's numbers (WC_STATIC is the class 0xffff0005).
enum class ControlClass : USHORT {
  Frame = 0x0001,
  ComboBox = 0x0002,
  Button = 0x0003,
  Menu = 0x0004,
  Static = 0x0005,
  EntryField = 0x0006,
  ListBox = 0x0007,
  ScrollBar = 0x0008,
  TitleBar = 0x0009,
  Mle = 0x000A,
  SpinButton = 0x0020,
  Container = 0x0025,
  Slider = 0x0026,
  ValueSet = 0x0027,
  Notebook = 0x0028,
  // The layer's own: the loan chart (WC_CHART).
  Chart = 0x0040,
};

// The control id that stands for "no id" (static texts nobody addresses).
inline constexpr USHORT DID_NONE = 65535;

// Presentation parameters a template gives a window; absent ones are inherited.
struct PresentationParams {
  std::optional<ULONG> foreground;  // PP_FOREGROUNDCOLOR as 0x00RRGGBB
  std::optional<ULONG> background;  // PP_BACKGROUNDCOLOR as 0x00RRGGBB
  std::string font;                 // PP_FONTNAMESIZE, "points.face", e.g. "10.Helv Bold"; "" none

  bool operator==(const PresentationParams&) const = default;
};

// One control. Coordinates are dialog units relative to the dialog's lower-left corner.
struct DialogControl {
  ControlClass windowClass = ControlClass::Static;
  USHORT id = DID_NONE;  // DID_NONE (65535) when the control has no id
  std::string text;      // window text; "~" marks the mnemonic character
  ULONG style = 0;       // WS_* in the high word, the class's own styles (SS_*, ES_*, ...) below
  SHORT x = 0;           // left edge
  SHORT y = 0;           // bottom edge
  SHORT cx = 0;          // width
  SHORT cy = 0;          // height
  PresentationParams presentation;

  bool operator==(const DialogControl&) const = default;
};

// The dialog's frame window and its children.
struct DialogTemplate {
  USHORT id = 0;         // frame id, the dialog's resource id
  std::string text;      // frame text (title when it has a title bar); may be empty
  ULONG style = 0;       // WS_* and FS_* bits of the frame
  ULONG frameFlags = 0;  // FCF_* frame controls (title bar, system menu), 0 for page dialogs
  SHORT x = 0;           // lower-left corner in dialog units
  SHORT y = 0;
  SHORT cx = 0;  // size in dialog units
  SHORT cy = 0;
  PresentationParams presentation;  // the dialog font ("10.Helv") and colours, for all controls
  std::vector<DialogControl> controls;

  bool operator==(const DialogTemplate&) const = default;
};

// Byte form in a resource module (little-endian, our own layout); decode checks every length.
std::vector<BYTE> encodeDialogTemplate(const DialogTemplate& dialog);
APIRET decodeDialogTemplate(const BYTE* data, ULONG size, DialogTemplate& dialog);
