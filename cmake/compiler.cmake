set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Forms and file descriptions name only the members they need, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)

# Only the project's own builds stop at a warning: another compiler or other flags may warn where
# these do not, and must not keep a user from building.
if(ZEMLO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

# Amounts must round the same way on every processor.
add_compile_options(-ffp-contract=off)

if(ZEMLO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()
