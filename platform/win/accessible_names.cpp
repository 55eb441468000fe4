// Names and descriptions of the controls of dialog templates, from the texts that label them.

#include <QLabel>
#include <QPointer>
#include <QVariantList>
#include <mutex>
#include <vector>

#include "platform/win/accessibility.h"
#include "platform/win/accessible_widgets.h"
#include "platform/win/owner_thread.h"
#include "platform/win/qt_peer.h"
#include "platform/win/template_labels.h"
#include "platform/win/win_styles.h"

namespace pm {

namespace {

// Properties on a control's widget: the windows whose texts name and describe it.
constexpr const char* kNameLabels = "pmNameLabels";
constexpr const char* kDescriptionLabels = "pmDescriptionLabels";
constexpr const char* kNameFromHelp = "pmNameFromHelp";

std::mutex lookupMutex;
HelpTitleLookup helpTitle;

std::string helpTitleOf(HWND hwnd) {
  HelpTitleLookup lookup;
  {
    std::lock_guard lock(lookupMutex);
    lookup = helpTitle;
  }
  return lookup ? lookup(hwnd) : std::string();
}

QString textOf(HWND hwnd) {
  auto w = findWindow(hwnd);
  return w ? withoutMnemonic(w->text()) : QString();
}

QString joined(const QVariant& labels, const QString& separator) {
  QStringList parts;
  for (const QVariant& v : labels.toList())
    if (const QString t = textOf(v.toUInt()); !t.isEmpty()) parts << t;
  return parts.join(separator);
}

// The parts that carry their control's name. Kept here rather than found among a widget's
// descendants: a notebook or a dialog has hundreds, and the notebook is named on every help
// association.
std::vector<QPointer<QWidget>>& sharingParts() {
  static std::vector<QPointer<QWidget>> parts;
  return parts;
}

std::vector<QWidget*> namesharingParts() {
  auto& parts = sharingParts();
  std::erase_if(parts, [](const QPointer<QWidget>& p) { return p.isNull(); });
  return {parts.begin(), parts.end()};
}

void nameWidget(QWidget* w) {
  QString name = joined(w->property(kNameLabels), QStringLiteral(" "));
  if (name.isEmpty() && w->property(kNameFromHelp).toBool())
    name = QString::fromStdString(helpTitleOf(w->property(kHwndProperty).toUInt())).trimmed();
  if (w->accessibleName() != name) w->setAccessibleName(name);
  for (QWidget* part : namesharingParts())
    if (w->isAncestorOf(part) && part->accessibleName() != name) part->setAccessibleName(name);
  const QString description = joined(w->property(kDescriptionLabels), QStringLiteral(", "));
  if (w->accessibleDescription() != description) w->setAccessibleDescription(description);
}

QVariantList handles(std::initializer_list<std::optional<std::size_t>> labels,
                     const std::vector<HWND>& windows) {
  QVariantList list;
  for (const auto& l : labels)
    if (l && *l < windows.size() && windows[*l]) list << static_cast<uint>(windows[*l]);
  return list;
}

// The label also becomes the buddy of the first field it names, which gives the "labelled by"
// relation. A text with "&" would turn into a shortcut of Qt's, so such a label only names.
void makeBuddy(HWND label, QWidget* field) {
  auto* peer = qtPeerOf(label);
  auto* l = peer ? qobject_cast<QLabel*>(peer->widget()) : nullptr;
  if (l && !l->buddy() && !l->text().contains(QLatin1Char('&'))) l->setBuddy(field);
}

// A check box's own text ("Yes") answers the question to its left, which describes it.
bool isCheckBox(const DialogControl& c) {
  const ULONG kind = c.style & BS_PRIMARYSTYLES;
  return c.windowClass == ControlClass::Button && (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX ||
                                                   kind == BS_3STATE || kind == BS_AUTO3STATE);
}

}  // namespace

void nameTemplateControls(HWND dialog, const DialogTemplate& t, const std::vector<HWND>& windows) {
  if (auto* frame = qtPeerOf(dialog); frame && t.text.find_first_not_of(' ') == std::string::npos) {
    frame->widget()->setProperty(kNameFromHelp, true);
    nameWidget(frame->widget());
  }
  for (std::size_t i = 0; i < t.controls.size() && i < windows.size(); ++i) {
    auto* peer = qtPeerOf(windows[i]);
    if (!peer) continue;
    QWidget* w = peer->widget();
    if (isDecoration(t.controls[i])) {
      setAccessibleKind(w, AccessibleKind::Decoration);
      continue;
    }
    // A chart names itself by its text and describes what it draws: no label speaks for it.
    if (t.controls[i].windowClass == ControlClass::Chart) continue;
    const ControlLabels l = labelsOf(t.controls, i);
    if (takesLabel(t.controls[i])) {
      w->setProperty(kNameLabels, handles({l.rowLabel, l.heading, l.button}, windows));
      w->setProperty(kNameFromHelp, l.needsHelpTitle());
      if (l.rowLabel)
        makeBuddy(windows[*l.rowLabel], w);
      else if (l.heading)
        makeBuddy(windows[*l.heading], w);
    }
    const bool asked = isCheckBox(t.controls[i]);
    w->setProperty(kDescriptionLabels,
                   handles({asked ? l.rowLabel : std::nullopt, l.group, l.hint}, windows));
    nameWidget(w);
  }
}

void takeNameFromHelp(QWidget* w) {
  w->setProperty(kNameFromHelp, true);
  nameWidget(w);
}

void sharesAccessibleName(QWidget* part) {
  sharingParts().emplace_back(part);
}

void labelTextChanged(HWND label) {
  auto w = findWindow(label);
  QWidget* parent = w ? parentWidgetFor(w->parent()) : nullptr;
  if (!parent) return;
  const QVariant own = static_cast<uint>(label);
  for (QObject* o : parent->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (c && (c->property(kNameLabels).toList().contains(own) ||
              c->property(kDescriptionLabels).toList().contains(own)))
      nameWidget(c);
  }
}

void setHelpTitleLookup(HelpTitleLookup lookup) {
  std::lock_guard lock(lookupMutex);
  helpTitle = std::move(lookup);
}

void nameFromHelpTitles(HWND top) {
  // The widgets live on the window's own thread, whichever thread associates the help.
  runOnOwnerThread(top, [top] {
    auto* peer = qtPeerOf(top);
    if (!peer) return;
    QList<QWidget*> widgets = peer->widget()->findChildren<QWidget*>();
    widgets.prepend(peer->widget());
    for (QWidget* w : widgets)
      if (w->property(kNameFromHelp).toBool()) nameWidget(w);
  });
}

QList<QObject*> accessibleChildren(const QWidget* w) {
  QList<QObject*> children;
  for (QObject* o : w->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (!c || c->isWindow()) continue;
    if (c->property(kAccessibleKind).toInt() == static_cast<int>(AccessibleKind::Decoration))
      continue;
    children << c;
  }
  return children;
}

}  // namespace pm
