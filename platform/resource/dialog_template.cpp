#include "platform/resource/dialog_template.h"

#include "platform/resource/byte_reader.h"
#include "platform/resource/byte_writer.h"
#include "platform/resource/presentation_codec.h"

namespace {

void writeRect(ByteWriter& out, SHORT x, SHORT y, SHORT cx, SHORT cy) {
  out.s16(x);
  out.s16(y);
  out.s16(cx);
  out.s16(cy);
}

void readRect(ByteReader& in, SHORT& x, SHORT& y, SHORT& cx, SHORT& cy) {
  x = in.s16();
  y = in.s16();
  cx = in.s16();
  cy = in.s16();
}

bool isKnownClass(USHORT c) {
  switch (static_cast<ControlClass>(c)) {
    case ControlClass::Frame:
    case ControlClass::ComboBox:
    case ControlClass::Button:
    case ControlClass::Menu:
    case ControlClass::Static:
    case ControlClass::EntryField:
    case ControlClass::ListBox:
    case ControlClass::ScrollBar:
    case ControlClass::TitleBar:
    case ControlClass::Mle:
    case ControlClass::SpinButton:
    case ControlClass::Container:
    case ControlClass::Slider:
    case ControlClass::ValueSet:
    case ControlClass::Notebook:
    case ControlClass::Chart:
      return true;
  }
  return false;
}

}  // namespace

std::vector<BYTE> encodeDialogTemplate(const DialogTemplate& dialog) {
  ByteWriter out;
  out.u16(dialog.id);
  out.text(dialog.text);
  out.u32(dialog.style);
  out.u32(dialog.frameFlags);
  writeRect(out, dialog.x, dialog.y, dialog.cx, dialog.cy);
  writePresentation(out, dialog.presentation);
  out.u16(static_cast<USHORT>(dialog.controls.size()));
  for (const DialogControl& c : dialog.controls) {
    out.u16(static_cast<USHORT>(c.windowClass));
    out.u16(c.id);
    out.text(c.text);
    out.u32(c.style);
    writeRect(out, c.x, c.y, c.cx, c.cy);
    writePresentation(out, c.presentation);
  }
  return out.take();
}

APIRET decodeDialogTemplate(const BYTE* data, ULONG size, DialogTemplate& dialog) {
  ByteReader in(data, size);
  DialogTemplate d;
  d.id = in.u16();
  d.text = in.text();
  d.style = in.u32();
  d.frameFlags = in.u32();
  readRect(in, d.x, d.y, d.cx, d.cy);
  d.presentation = readPresentation(in);
  const USHORT count = in.u16();
  for (USHORT i = 0; i < count && in.ok(); ++i) {
    DialogControl c;
    const USHORT windowClass = in.u16();
    if (!isKnownClass(windowClass)) in.fail();
    c.windowClass = static_cast<ControlClass>(windowClass);
    c.id = in.u16();
    c.text = in.text();
    c.style = in.u32();
    readRect(in, c.x, c.y, c.cx, c.cy);
    c.presentation = readPresentation(in);
    d.controls.push_back(std::move(c));
  }
  return finishDecode(in, d, dialog);
}
