# Installs into a scratch prefix and checks that every file lands where the desktop and Debian look.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
foreach(path bin/lumatrek share/applications/app.lumatrek.Lumatrek.desktop
             share/metainfo/app.lumatrek.Lumatrek.metainfo.xml
             share/icons/hicolor/scalable/apps/app.lumatrek.Lumatrek.svg
             share/icons/hicolor/256x256/apps/app.lumatrek.Lumatrek.png
             lib/systemd/user/lumatrek-subscriptions.service lib/systemd/user/lumatrek-subscriptions.timer
             share/man/man1/lumatrek.1.gz share/doc/lumatrek/copyright share/doc/lumatrek/changelog.gz)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "missing after install: ${path}")
    endif()
endforeach()
