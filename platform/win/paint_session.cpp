#include "platform/win/paint_session.h"

#include "platform/win/generation_table.h"

namespace pm {

namespace {
thread_local PaintSession* innermost = nullptr;
thread_local const QWidget* innermostWidget = nullptr;

GenerationTable<PresentationSpace>& spaces() {
  // Never destroyed: what is left in it at exit must not be torn down after the widget library.
  static auto* table = new GenerationTable<PresentationSpace>;
  return *table;
}
}  // namespace

PaintSession::PaintSession(QWidget* widget, QRect update)
    : widget_(widget), update_(update), outer_(innermost) {
  innermost = this;
  innermostWidget = widget;
}

PaintSession::~PaintSession() {
  painter_.reset();
  innermost = outer_;
  innermostWidget = outer_ ? outer_->widget_ : nullptr;
}

PaintSession* PaintSession::innermostFor(const QWidget* widget) {
  return innermost && innermostWidget == widget ? innermost : nullptr;
}

QPainter& PaintSession::painter() {
  if (!painter_) painter_ = std::make_unique<QPainter>(widget_);
  return *painter_;
}

HPS createPresentationSpace(std::shared_ptr<PresentationSpace> ps) {
  return spaces().insert(std::move(ps));
}

std::shared_ptr<PresentationSpace> findPresentationSpace(HPS hps) {
  return spaces().find(hps);
}

bool destroyPresentationSpace(HPS hps) {
  return spaces().erase(hps) != nullptr;
}

}  // namespace pm
