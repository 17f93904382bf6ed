// SPDX-License-Identifier: MIT
#include "ui/widgets/accessibility.h"

#include "ui/widgets/hyperlink_label.h"
#include "ui/widgets/menu_item_accessible.h"
#include "ui/widgets/monitor_view.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/pixel_preview.h"

#include <QAccessibleWidget>
#include <QAction>

namespace vistrane::ui {
namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(HyperlinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        auto* link = static_cast<HyperlinkLabel*>(widget());
        switch (t) {
        case QAccessible::Name: return link->accessibleName().isEmpty() ? link->text() : link->accessibleName();
        case QAccessible::Value: return link->url().toString();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }

    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<HyperlinkLabel*>(widget())->open();
        else
            QAccessibleWidget::doAction(action);
    }
};

// A widget of the program's own making, built on a plain widget: to Qt a
// generic element, so a window of that kind is a filler and no window to a
// screen reader. Qt keeps an interface for the widget's whole life, so its
// role is worked out whenever it is asked: a panel is a window to Qt until it
// is laid out, and a list box or a field without a parent is too, so only
// classes of our own are taken here, never one of Qt's controls.
class OwnWidgetAccessible : public QAccessibleWidget {
public:
    explicit OwnWidgetAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessibleWidget::role();
    }
};

bool isOwnPlainWidget(QObject* object) {
    if (!object->isWidgetType()) return false;
    for (const QMetaObject* m = object->metaObject(); m != &QWidget::staticMetaObject; m = m->superClass())
        if (!m || !QByteArray(m->className()).startsWith("vistrane::")) return false;
    return true;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* link = qobject_cast<HyperlinkLabel*>(object)) return new LinkAccessible(link);
    if (auto* action = qobject_cast<QAction*>(object))
        if (QWidget* owner = MenuItemAccessible::ownerOf(action)) return new MenuItemAccessible(action, owner);
    if (qobject_cast<PictureBox*>(object) || qobject_cast<TargetPicture*>(object)
        || qobject_cast<PixelPreview*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (isOwnPlainWidget(object)) return new OwnWidgetAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibleWidgets() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

QString labelName(const QString& caption) {
    QString name = MenuItemAccessible::nameOf(caption);
    name.remove(QLatin1Char(':'));
    return name.trimmed();
}

} // namespace vistrane::ui
