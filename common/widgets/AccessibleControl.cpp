#include "common/widgets/AccessibleControl.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QSet>

namespace tilora {
namespace {

// The controls that carry an offer. Qt asks the factory about every object,
// the browser engine's among them while they are still being made or already
// being destroyed; only these are ever touched.
QSet<const QObject*>& OfferedControls() {
    static QSet<const QObject*> controls;
    return controls;
}

// Carries a control's offer as the control's child, so that it lives and
// goes with the control: a widget destroys its children first, so the
// control leaves the offered ones before any part of it is gone.
class ControlOfferHolder : public QObject {
    Q_OBJECT
public:
    ControlOfferHolder(ControlOffer offer, QObject* control)
        : QObject(control), offer(std::move(offer)), m_control(control) {
        OfferedControls().insert(control);
    }
    ~ControlOfferHolder() override { OfferedControls().remove(m_control); }
    const ControlOffer offer;

private:
    const QObject* m_control;
};

class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* control, const ControlOffer& offer)
        : QAccessibleWidget(control, offer.role), m_offer(offer) {}

    QString text(QAccessible::Text t) const override {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget())) text = label->text();
        return text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (m_offer.checked) {
            state.checkable = true;
            state.checked = m_offer.checked();
        }
        return state;
    }

    // As with the pointer, only a control that can be seen and is enabled is pressed.
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Pressable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) return QAccessibleWidget::doAction(actionName);
        if (Pressable()) m_offer.press();
    }

private:
    bool Pressable() const { return widget()->isEnabled() && widget()->isVisible(); }

    ControlOffer m_offer;
};

// Answers for the most derived class of an offered control, before Qt's own
// interfaces for its base classes are asked.
QAccessibleInterface* MakeAccessibleControl(const QString& className, QObject* object) {
    if (!OfferedControls().contains(object) || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    const auto* holder = object->findChild<ControlOfferHolder*>(QString(), Qt::FindDirectChildrenOnly);
    return holder ? new AccessibleControl(static_cast<QWidget*>(object), holder->offer) : nullptr;
}

}  // namespace

void OfferAsControl(QWidget* control, ControlOffer offer) {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(MakeAccessibleControl), true);
    new ControlOfferHolder(std::move(offer), control);
    // An interface made before the offer (giving the control its accessible
    // name makes one) gives way to the offered control's.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<AccessibleControl*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void ReportTickChanged(QWidget* mark) {
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(mark, changed);
    QAccessible::updateAccessibility(&event);
}

}  // namespace tilora

#include "AccessibleControl.moc"
