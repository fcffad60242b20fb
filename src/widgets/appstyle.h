#pragma once
// The program's style: the desktop's own, except that the menu bars'
// overflow chevrons, and Fusion's small arrows (the tab strip's scroll
// buttons) and group box frames, are painted in code. The stock ones are
// image files, and reading the first image makes Qt load every image-format
// plugin to find out which one reads it. Measured: with the stock frames
// and arrows the input window's first paint comes about 8 % later.

#include <QProxyStyle>

namespace veltrace {

class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    // `base` names the style to build on; empty for the desktop's own.
    explicit AppStyle(const QString& base = QString());

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    void drawGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;
};

}  // namespace veltrace
