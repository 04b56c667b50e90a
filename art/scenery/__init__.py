"""Plants, landforms, buildings and small things that both the raids' backdrops and the map are furnished with."""
