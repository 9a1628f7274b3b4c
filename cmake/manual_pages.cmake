# install_manual_page(page.1.in): fills in the version and date, compresses
# the page the way Debian ships manuals (gzip -9n: no name, no time stamp)
# and installs it into section 1.
function(install_manual_page source)
  get_filename_component(page ${source} NAME_WLE)
  set(filled ${CMAKE_CURRENT_BINARY_DIR}/${page})
  configure_file(${source} ${filled} @ONLY)
  add_custom_command(OUTPUT ${filled}.gz
                     COMMAND gzip -9nc ${filled} > ${filled}.gz
                     DEPENDS ${filled}
                     COMMENT "Compressing the manual page ${page}")
  add_custom_target(manual_${page} ALL DEPENDS ${filled}.gz)
  install(FILES ${filled}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
