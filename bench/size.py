"""The size of the executable that ships."""

from driver.installer import SHIPPED

size = SHIPPED.stat().st_size
print(f"size {size / 2**20:.2f} MiB for the 32-bit executable ({size} bytes)")
