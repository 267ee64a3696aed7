/*
 * Draws pixels straight into a Qt window with xcb requests. windowPixels first checks the
 * connection, the byte order, the pixel width and the visual, and only then makes an
 * X11WindowPixels, so that put and set can hand over QImage's pixel values without converting
 * colours. Both split their work into requests of a size the server takes and leave them queued;
 * send flushes the queue. The requests share one graphics context, which the object owns, while
 * the connection stays Qt's.
 */
#include "platform/desktop/X11WindowPixels.h"

#include <QGuiApplication>
#include <QImage>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace x11 {
namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they must go back through
// free, not delete.
template <typename Reply> using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// The connection must outlive this object, since the destructor still makes a request on it.
class X11WindowPixels final : public WindowPixels {
public:
    // xcb tells the largest request in units of four bytes, hence the times 4: a length of 65535
    // is 262140 bytes.
    X11WindowPixels(xcb_connection_t* connection, xcb_window_t window, std::uint8_t depth)
        : connection_(connection), window_(window), depth_(depth),
          graphics_(xcb_generate_id(connection)),
          // Qt turned BIG-REQUESTS on, if the server has it: then only a huge part is split.
          maxRequestBytes_(std::size_t{xcb_get_maximum_request_length(connection)} * 4) {
        xcb_create_gc(connection_, graphics_, window_, 0, nullptr);
    }
    ~X11WindowPixels() override { xcb_free_gc(connection_, graphics_); }

    void put(const QImage& image, const QRect& part, QPoint at) override {
        const QRect source = part & image.rect();
        if (source.isEmpty())
            return;
        // Where `part` reaches outside the image, the target moves by what was cut off: a part
        // from (-3, 0) put at (10, 5) starts at image pixel (0, 0) and lands at (13, 5).
        at += source.topLeft() - part.topLeft();
        const auto rowBytes = static_cast<std::size_t>(source.width()) * 4;
        const std::size_t room = maxRequestBytes_ - sizeof(xcb_put_image_request_t);
        // With a largest request of 262140 bytes, 262116 are left after the header; rows of 800
        // pixels take 3200 bytes, so 81 rows go in a request, and 200 rows go as 81, 81 and 38.
        // The minimum of 1 keeps the loop below moving on.
        const int rowsAPut = static_cast<int>(std::max<std::size_t>(1, room / rowBytes));
        // Whole rows of the image lie one after another; parts of rows are gathered.
        const bool wholeRows = static_cast<std::size_t>(image.bytesPerLine()) == rowBytes;
        for (int top = 0; top < source.height(); top += rowsAPut) {
            const int rows = std::min(rowsAPut, source.height() - top);
            const uchar* first = image.constScanLine(source.top() + top) + source.left() * 4;
            const uchar* data = first;
            // A single row is contiguous whatever the image's stride, so it is sent from the image
            // without gathering.
            if (!wholeRows && rows > 1) {
                gathered_.resize(rowBytes * static_cast<std::size_t>(rows));
                for (int row = 0; row < rows; ++row)
                    std::memcpy(gathered_.data() + rowBytes * static_cast<std::size_t>(row),
                                image.constScanLine(source.top() + top + row) + source.left() * 4,
                                rowBytes);
                data = gathered_.data();
            }
            // xcb has copied or written out the data when this returns, so gathered_ can be filled
            // again for the next rows.
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, window_, graphics_,
                          static_cast<std::uint16_t>(source.width()),
                          static_cast<std::uint16_t>(rows), static_cast<std::int16_t>(at.x()),
                          static_cast<std::int16_t>(at.y() + top), 0, depth_,
                          static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(rows)),
                          data);
        }
    }

    void set(QRgb colour, std::span<const QPoint> points, QPoint offset) override {
        // A pixel value of the window's depth; the GC's foreground stays from one set to the
        // next.
        const std::uint32_t pixel = depth_ == 32 ? colour : colour & 0xffffffu;
        if (pixel != foreground_) {
            xcb_change_gc(connection_, graphics_, XCB_GC_FOREGROUND, &pixel);
            foreground_ = pixel;
        }
        // Points take four bytes each after the header: a largest request of 262140 bytes holds
        // 65532 of them.
        const std::size_t most =
            (maxRequestBytes_ - sizeof(xcb_poly_point_request_t)) / sizeof(xcb_point_t);
        for (std::size_t from = 0; from < points.size(); from += most) {
            const std::size_t count = std::min(most, points.size() - from);
            points_.resize(count);
            for (std::size_t k = 0; k < count; ++k)
                points_[k] = {static_cast<std::int16_t>(points[from + k].x() + offset.x()),
                              static_cast<std::int16_t>(points[from + k].y() + offset.y())};
            xcb_poly_point(connection_, XCB_COORD_MODE_ORIGIN, window_, graphics_,
                           static_cast<std::uint32_t>(count), points_.data());
        }
    }

    // Until this flush, requests may still be waiting in xcb's buffer and the window need not show
    // them.
    void send() override { xcb_flush(connection_); }

private:
    xcb_connection_t* connection_;
    xcb_window_t window_;
    std::uint8_t depth_;
    xcb_gcontext_t graphics_;
    std::size_t maxRequestBytes_;
    std::uint32_t foreground_ = 0; // a new GC's
    std::vector<uchar> gathered_;  // kept to spare allocations
    std::vector<xcb_point_t> points_;
};

// Whether pixels of `depth` are 32 bits wide, and rows padded to 32 bits.
bool thirtyTwoBitPixels(const xcb_setup_t& setup, std::uint8_t depth) {
    // The depth alone does not tell the width: a server may store pixels of depth 24 in 24 bits or
    // in 32. A depth the server does not list gives false.
    for (auto format = xcb_setup_pixmap_formats_iterator(&setup); format.rem;
         xcb_format_next(&format))
        if (format.data->depth == depth)
            return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    return false;
}

// Whether `visual` is true colour with a byte each for red, green and blue, as in QImage's
// 32-bit formats.
bool rgbVisual(const xcb_setup_t& setup, xcb_visualid_t visual) {
    // Visuals are listed under each depth of each screen, and an id names one visual, so the first
    // match decides.
    for (auto screen = xcb_setup_roots_iterator(&setup); screen.rem; xcb_screen_next(&screen))
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth))
            for (auto type = xcb_depth_visuals_iterator(depth.data); type.rem;
                 xcb_visualtype_next(&type))
                if (type.data->visual_id == visual)
                    return type.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR &&
                           type.data->red_mask == 0xff0000 && type.data->green_mask == 0xff00 &&
                           type.data->blue_mask == 0xff;
    return false;
}

} // namespace

std::unique_ptr<WindowPixels> windowPixels(QWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // winId would create a native window where there is none yet, so a window without a handle is
    // turned away before it is asked.
    if (!x11 || !x11->connection() || !window.handle())
        return nullptr;
    xcb_connection_t* connection = x11->connection();
    // A connection in error takes no requests (and tells a largest request of 0).
    if (xcb_connection_has_error(connection) ||
        std::size_t{xcb_get_maximum_request_length(connection)} * 4 <=
            sizeof(xcb_put_image_request_t) + 4)
        return nullptr;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_setup_t& setup = *xcb_get_setup(connection);
    constexpr auto ourByteOrder =
        Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    // Pixels are sent as they lie in memory, so a server that reads them in the other order would
    // mix up the colour bytes.
    if (setup.image_byte_order != ourByteOrder)
        return nullptr;
    // Both asked before either answer is awaited: one round trip, once for each window.
    const xcb_get_geometry_cookie_t geometryAsked = xcb_get_geometry(connection, id);
    const xcb_get_window_attributes_cookie_t attributesAsked =
        xcb_get_window_attributes(connection, id);
    const ReplyPointer<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, geometryAsked, nullptr), &std::free);
    const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(connection, attributesAsked, nullptr), &std::free);
    // A reply is null when its request failed, for instance because the window no longer exists.
    if (!geometry || !attributes || !thirtyTwoBitPixels(setup, geometry->depth) ||
        !rgbVisual(setup, attributes->visual))
        return nullptr;
    return std::make_unique<X11WindowPixels>(connection, id, geometry->depth);
}

} // namespace x11
