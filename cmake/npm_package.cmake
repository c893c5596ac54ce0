# Some asset sources (icons, flags, the music font) are published as npm packages.

find_program(NPM NAMES npm npm.cmd REQUIRED)

# Adds a rule that fetches and unpacks one pinned package, once for each build folder, and sets
# `folder` to where its files will be. Rules of the calling directory that read those files depend
# on "${folder}/package.json".
function(npm_package folder name version)
    string(REPLACE "@" "" archive ${name}-${version})
    string(REPLACE "/" "-" archive ${archive})
    set(home ${PROJECT_BINARY_DIR}/packages/${archive})
    file(MAKE_DIRECTORY ${home})
    add_custom_command(
        OUTPUT ${home}/package/package.json
        COMMAND ${NPM} pack --loglevel=error --prefer-offline ${name}@${version}
        COMMAND ${CMAKE_COMMAND} -E tar xzf ${archive}.tgz --touch
        WORKING_DIRECTORY ${home}
        COMMENT "Fetching ${name} ${version}"
        VERBATIM)
    set(${folder} ${home}/package PARENT_SCOPE)
endfunction()
