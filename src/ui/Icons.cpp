// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <variant>

// Renders a named SVG from the resources in one colour, at a logical size and pixel ratio. Every
// result stays in a static cache keyed by all four inputs, for the life of the process.
QPixmap iconPixmap(const QString &name, const QColor &color, const QSize &size, qreal devicePixelRatio)
{
    static QHash<QString, QPixmap> cache;
    // A key looks like "name|#AARRGGBB|16x16|2", so the same icon in another tint, size or ratio
    // is rendered separately.
    const auto key = QStringLiteral("%1|%2|%3x%4|%5")
                         .arg(name, color.name(QColor::HexArgb))
                         .arg(size.width())
                         .arg(size.height())
                         .arg(devicePixelRatio);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    // The pixmap is in device pixels: 16x16 at ratio 2 gives 32x32.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    // If the resource cannot be opened, the transparent pixmap is cached and returned all the
    // same.
    if (file.open(QIODevice::ReadOnly)) {
        auto svg = file.readAll();
        // currentColor becomes the opaque RGB, and the colour's alpha is applied as the painter's
        // opacity, since the HexRgb name carries no alpha.
        svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
        QSvgRenderer renderer(svg);
        QPainter painter(&pixmap);
        painter.setOpacity(color.alphaF());
        renderer.render(&painter);
    }
    // Set after drawing, so the pixmap reports the logical size again (16x16 at ratio 2).
    pixmap.setDevicePixelRatio(devicePixelRatio);
    cache.insert(key, pixmap);
    return pixmap;
}

namespace {

class TintedIconEngine : public QIconEngine
{
public:
    // A fixed tint, or one taken from the application's palette each time the icon is drawn.
    using Tint = std::variant<QColor, Theme::ColorOf>;

    TintedIconEngine(const QString &name, const Tint &tint)
        : m_name(name)
        , m_tint(tint)
    {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        // Takes the painter's device pixel ratio, or 1 when the painter has no device.
        const auto dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, iconPixmap(m_name, tint(mode), rect.size(), dpr));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return iconPixmap(m_name, tint(mode), size, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        return iconPixmap(m_name, tint(mode), size, scale);
    }

    QIconEngine *clone() const override { return new TintedIconEngine(m_name, m_tint); }

private:
    QColor tint(QIcon::Mode mode) const
    {
        // The palette tint is looked up at each draw, so the icon follows a palette change without
        // being rebuilt.
        if (const auto *fromPalette = std::get_if<1>(&m_tint)) {
            const auto palette = QGuiApplication::palette();
            // Disabled, it takes the disabled text's colour, as the label beside it does.
            return mode == QIcon::Disabled ? palette.color(QPalette::Disabled, QPalette::ButtonText)
                                           : (*fromPalette)(palette);
        }
        auto color = std::get<0>(m_tint);
        // A fixed tint keeps its colour when disabled, at 35% of its opacity.
        if (mode == QIcon::Disabled)
            color.setAlphaF(color.alphaF() * 0.35f);
        return color;
    }

    QString m_name;
    Tint m_tint;
};

} // namespace

QIcon lumatrekIcon(const QString &name, const QColor &color)
{
    return QIcon(new TintedIconEngine(name, color));
}

QIcon lumatrekIcon(const QString &name, Theme::ColorOf tint)
{
    return QIcon(new TintedIconEngine(name, tint));
}

QPixmap logoPixmap(const QSize &size, qreal devicePixelRatio)
{
    // Drawn from its SVG: the first bitmap decoded by Qt's image readers costs a scan of every
    // image format plugin, longer than the rest of the window's first paint.
    QSvgRenderer renderer(QStringLiteral(":/LumatrekLogo.svg"));
    if (!renderer.isValid())
        return {};
    // The logo is square, on the smaller side: 48x32 gives 32x32.
    const auto side = qMin(size.width(), size.height());
    QPixmap logo(QSize(side, side) * devicePixelRatio);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    renderer.render(&painter);
    painter.end();
    logo.setDevicePixelRatio(devicePixelRatio);
    return logo;
}

QIcon logoIcon()
{
    QIcon icon;
    // Three sizes, from which QIcon picks the nearest to what is asked.
    for (const int side : {32, 64, 128})
        icon.addPixmap(logoPixmap(QSize(side, side), 1));
    return icon;
}
