target_sources(zorbelo_core PRIVATE
)
