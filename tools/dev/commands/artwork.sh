need_packages "${artwork_packages[@]}"
say "Rendering resources/images"
"$root/tools/render_artwork.sh"
