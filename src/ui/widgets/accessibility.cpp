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

// A window of the program's own making, built on a plain widget: Qt calls it
// a filler, a screen reader announces no window.
bool isPlainWindow(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->windowType() == Qt::Window
           && widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* factory(const QString&, QObject* object) {
    if (auto* link = qobject_cast<HyperlinkLabel*>(object)) return new LinkAccessible(link);
    if (isPlainWindow(object)) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* action = qobject_cast<QAction*>(object))
        if (QWidget* owner = MenuItemAccessible::ownerOf(action)) return new MenuItemAccessible(action, owner);
    if (qobject_cast<PictureBox*>(object) || qobject_cast<TargetPicture*>(object)
        || qobject_cast<PixelPreview*>(object))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void installAccessibleWidgets() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace vistrane::ui
