need_packages "${artwork_packages[@]}"
say "Rendering the pictures"
"$root/tools/render_artwork.sh"
