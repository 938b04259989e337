# frontend/, world/, items/ and ui/ call one another: one library target.
zor_layer(client
  DIRS ${PROJECT_SOURCE_DIR}/frontend ${PROJECT_SOURCE_DIR}/world
       ${PROJECT_SOURCE_DIR}/items ${PROJECT_SOURCE_DIR}/ui
  PUBLIC net
  PRIVATE engine_http engine_physics engine_nav ICU::uc)
