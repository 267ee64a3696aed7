/*
 * Copies each font the page holds as a byte array into the program's memory and registers it with
 * Qt, collecting the ids of the faces Qt accepts.
 */
#include "platform/design/UdFaces.h"

#include <QByteArray>
#include <QFontDatabase>

#include <emscripten/val.h>

namespace ud_faces {

QList<int> load() {
    // The page fetches the faces when the pupil first chooses them (web/enkantan-support.js).
    const emscripten::val page = emscripten::val::global("enkantanSupport");
    if (page.isUndefined())
        return {};
    const emscripten::val faces = page.call<emscripten::val>("faces");
    QList<int> ids;
    const int count = faces["length"].as<int>();
    for (int i = 0; i < count; ++i) {
        const emscripten::val bytes = faces[i];
        QByteArray data(bytes["length"].as<int>(), Qt::Uninitialized);
        // The view covers the buffer of `data` itself, so the page's `set` fills it in place.
        emscripten::val(
            emscripten::typed_memory_view(std::size_t(data.size()),
                                          reinterpret_cast<unsigned char*>(data.data())))
            .call<void>("set", bytes);
        // Qt gives -1 for data it cannot load; such a face is left out.
        if (const int id = QFontDatabase::addApplicationFontFromData(data); id >= 0)
            ids << id;
    }
    return ids;
}

} // namespace ud_faces
