#include "platform/resource/menu_template.h"

#include "platform/resource/byte_reader.h"
#include "platform/resource/byte_writer.h"
#include "platform/win/win_styles.h"

namespace {

// Menus nest a few levels; anything deeper is damage, not design.
constexpr int kMaxDepth = 8;

void writeItems(ByteWriter& out, const std::vector<MenuTemplateItem>& items) {
  out.u16(static_cast<USHORT>(items.size()));
  for (const MenuTemplateItem& item : items) {
    out.u16(item.style);
    out.u16(item.attribute);
    out.u16(item.id);
    out.text(item.text);
    if (item.style & MIS_SUBMENU) writeItems(out, item.submenu);
  }
}

std::vector<MenuTemplateItem> readItems(ByteReader& in, int depth) {
  std::vector<MenuTemplateItem> items;
  if (depth > kMaxDepth) {
    in.fail();
    return items;
  }
  const USHORT count = in.u16();
  for (USHORT i = 0; i < count && in.ok(); ++i) {
    MenuTemplateItem item;
    item.style = in.u16();
    item.attribute = in.u16();
    item.id = in.u16();
    item.text = in.text();
    if (item.style & MIS_SUBMENU) item.submenu = readItems(in, depth + 1);
    items.push_back(std::move(item));
  }
  return items;
}

}  // namespace

std::vector<BYTE> encodeMenuTemplate(const MenuTemplate& menu) {
  ByteWriter out;
  out.u16(menu.id);
  writeItems(out, menu.items);
  return out.take();
}

APIRET decodeMenuTemplate(const BYTE* data, ULONG size, MenuTemplate& menu) {
  ByteReader in(data, size);
  MenuTemplate m;
  m.id = in.u16();
  m.items = readItems(in, 0);
  return finishDecode(in, m, menu);
}
