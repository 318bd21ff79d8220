// The back end's commands as the interface calls them: each command's
// argument object and its answer. Written by build/print-command-table
// from the back end's own command table and field tables; regenerate it
// with scripts/generate-command-table, never by hand (a C++ test compares).

export interface ActChapter {
  chapterInfoId: string;
  chapterId: string;
  title: string;
  chapterOrder: number;
  actId: number;
  incidentId?: string | null;
  plotPointId?: string | null;
  summary: string;
  goal: string;
}

export interface ActProps {
  id: number;
  summary?: string | null;
  incidents?: IncidentProps[] | null;
  plotPoints?: PlotPointProps[] | null;
  chapters?: ActChapter[] | null;
}

export interface ActStory {
  actId: number;
  summary: string;
  chapterSummary: string;
  chapterGoal: string;
  incidents: IncidentStory[];
  plotPoints: PlotPointStory[];
}

export interface AddBookToSeriesData {
  seriesId: string;
  bookId: string;
}

export interface AddChapterData {
  bookId: string;
  title: string;
  chapterOrder: number;
  chapterId?: string | null;
}

export interface AddChapterInfoData {
  chapterId: string;
  actId: number;
  bookId: string;
  plotId?: string | null;
  incidentId?: string | null;
  chapterInfoId?: string | null;
}

export interface AddCharacterAttributeData {
  characterId: string;
  type: string;
  name: string;
  id?: string | null;
}

export interface AddIncidentData {
  bookId: string;
  name: string;
  incidentId?: string | null;
}

export interface AddIssueData {
  bookId: string;
  name: string;
  issueId?: string | null;
}

export interface AddLocationElementData {
  locationId: string;
  elementName: string;
  id?: string | null;
}

export interface AddLocationSectionData {
  locationName: string;
  bookId: string;
  id?: string | null;
  seriesLocationId?: string | null;
}

export interface AddLocationSubElementData {
  elementId: string;
  subElementName: string;
  id?: string | null;
}

export interface AddPlotPointData {
  bookId: string;
  name: string;
  incidentId: string;
  plotId?: string | null;
}

export interface AddSeriesCharacterAttributeData {
  characterId: string;
  type: string;
  name: string;
}

export interface AddSeriesCharacterData {
  seriesId: string;
  character: SeriesCharacterPropsPost;
}

export interface AddSeriesLocationElementData {
  locationId: string;
  name: string;
  description?: string | null;
}

export interface AddSeriesLocationSectionData {
  seriesId: string;
  name: string;
}

export interface AddSeriesLocationSubElementData {
  elementId: string;
  name: string;
  description?: string | null;
}

export interface AddSeriesSpellData {
  seriesId: string;
  name: string;
  description?: string | null;
  appearance?: string | null;
  tags?: string[] | null;
  powerLevel?: string | null;
  components?: string | null;
  limitations?: string | null;
  notes?: string | null;
}

export interface AddSeriesSpellTagData {
  seriesId: string;
  name: string;
  color?: string | null;
}

export interface AddSeriesWorldData {
  seriesId: string;
  name: string;
}

export interface AddSeriesWorldElementData {
  worldId: string;
  elementType: number;
  name: string;
  description?: string | null;
}

export interface AddWorldData {
  bookId: string;
  worldName: string;
  id?: string | null;
  seriesWorldId?: string | null;
}

export interface AddWorldElementData {
  worldId: string;
  elementName: string;
  elementType: string;
  id?: string | null;
}

export interface Attribute {
  id: string;
  name: string;
}

export interface AttributeName {
  name: string;
}

export interface AutoMigrationResult {
  migrated: boolean;
  userId: string | null;
  tokenMigrated: boolean;
  keyMigrated: boolean;
  pinMigrated: boolean;
  dbMigrated: boolean;
  error: string | null;
}

export interface BookAIGuideLineTableInput {
  user_id: string;
  book_id: string;
  global_resume?: string | null;
  themes?: string | null;
  verbe_tense?: number | null;
  narrative_type?: number | null;
  langue?: number | null;
  dialogue_type?: number | null;
  tone?: string | null;
  atmosphere?: string | null;
  current_resume?: string | null;
  last_update: number;
}

export interface BookAIGuideLineTable {
  user_id: string;
  book_id: string;
  global_resume: string | null;
  themes: string | null;
  verbe_tense: number | null;
  narrative_type: number | null;
  langue: number | null;
  dialogue_type: number | null;
  tone: string | null;
  atmosphere: string | null;
  current_resume: string | null;
  last_update: number;
}

export interface BookActSummariesTableInput {
  act_sum_id: string;
  book_id: string;
  user_id: string;
  act_index: number;
  summary?: string | null;
  last_update: number;
}

export interface BookActSummariesTable {
  act_sum_id: string;
  book_id: string;
  user_id: string;
  act_index: number;
  summary: string | null;
  last_update: number;
}

export interface BookChapterContentTableInput {
  content_id: string;
  chapter_id: string;
  author_id: string;
  version: number;
  content?: unknown;
  words_count?: number | null;
  time_on_it?: number | null;
  last_update: number;
}

export interface BookChapterContentTable {
  content_id: string;
  chapter_id: string;
  author_id: string;
  version: number;
  content: unknown;
  words_count: number | null;
  time_on_it: number | null;
  last_update: number;
}

export interface BookChapterInfosTableInput {
  chapter_info_id: string;
  chapter_id: string;
  act_id?: number | null;
  incident_id?: string | null;
  plot_point_id?: string | null;
  book_id: string;
  author_id: string;
  summary?: string | null;
  goal?: string | null;
  last_update: number;
}

export interface BookChapterInfosTable {
  chapter_info_id: string;
  chapter_id: string;
  act_id: number | null;
  incident_id: string | null;
  plot_point_id: string | null;
  book_id: string;
  author_id: string;
  summary: string | null;
  goal: string | null;
  last_update: number;
}

export interface BookChaptersTableInput {
  chapter_id: string;
  book_id: string;
  author_id: string;
  title: string;
  hashed_title: string;
  words_count?: number | null;
  chapter_order: number;
  last_update: number;
}

export interface BookChaptersTable {
  chapter_id: string;
  book_id: string;
  author_id: string;
  title: string;
  hashed_title: string;
  words_count: number | null;
  chapter_order: number;
  last_update: number;
}

export interface BookCharactersAttributesTable {
  attr_id: string;
  character_id: string;
  user_id: string;
  attribute_name: string;
  attribute_value: string;
  last_update: number;
}

export interface BookCharactersTableInput {
  character_id: string;
  book_id: string;
  user_id: string;
  first_name: string;
  last_name?: string | null;
  nickname?: string | null;
  age?: string | null;
  gender?: string | null;
  species?: string | null;
  nationality?: string | null;
  status?: string | null;
  category?: string | null;
  title?: string | null;
  image?: string | null;
  role?: string | null;
  biography?: string | null;
  history?: string | null;
  speech_pattern?: string | null;
  catchphrase?: string | null;
  residence?: string | null;
  notes?: string | null;
  color?: string | null;
  last_update: number;
}

export interface BookCharactersTable {
  character_id: string;
  book_id: string;
  user_id: string;
  first_name: string;
  last_name: string | null;
  nickname: string | null;
  age: string | null;
  gender: string | null;
  species: string | null;
  nationality: string | null;
  status: string | null;
  category: string | null;
  title: string | null;
  image: string | null;
  role: string | null;
  biography: string | null;
  history: string | null;
  speech_pattern: string | null;
  catchphrase: string | null;
  residence: string | null;
  notes: string | null;
  color: string | null;
  last_update: number;
}

export interface BookGuideLineTableInput {
  user_id: string;
  book_id: string;
  tone?: string | null;
  atmosphere?: string | null;
  writing_style?: string | null;
  themes?: string | null;
  symbolism?: string | null;
  motifs?: string | null;
  narrative_voice?: string | null;
  pacing?: string | null;
  intended_audience?: string | null;
  key_messages?: string | null;
  last_update: number;
}

export interface BookGuideLineTable {
  user_id: string;
  book_id: string;
  tone: string | null;
  atmosphere: string | null;
  writing_style: string | null;
  themes: string | null;
  symbolism: string | null;
  motifs: string | null;
  narrative_voice: string | null;
  pacing: string | null;
  intended_audience: string | null;
  key_messages: string | null;
  last_update: number;
}

export interface BookIncidentsTableInput {
  incident_id: string;
  author_id: string;
  book_id: string;
  title: string;
  hashed_title: string;
  summary?: string | null;
  last_update: number;
}

export interface BookIncidentsTable {
  incident_id: string;
  author_id: string;
  book_id: string;
  title: string;
  hashed_title: string;
  summary: string | null;
  last_update: number;
}

export interface BookIssuesTable {
  issue_id: string;
  author_id: string;
  book_id: string;
  name: string;
  hashed_issue_name: string;
  last_update: number;
}

export interface BookLocationTable {
  loc_id: string;
  book_id: string;
  user_id: string;
  loc_name: string;
  loc_original_name: string;
  last_update: number;
}

export interface BookPlotPointsTableInput {
  plot_point_id: string;
  title: string;
  hashed_title: string;
  summary?: string | null;
  linked_incident_id?: string | null;
  author_id: string;
  book_id: string;
  last_update: number;
}

export interface BookPlotPointsTable {
  plot_point_id: string;
  title: string;
  hashed_title: string;
  summary: string | null;
  linked_incident_id: string | null;
  author_id: string;
  book_id: string;
  last_update: number;
}

export interface BookProps {
  bookId: string;
  authorId: string;
  title: string;
  subTitle: string;
  summary: string;
  serie: number;
  seriesId: string | null;
  publicationDate: string;
  desiredWordCount: number;
  totalWordCount: number;
  coverImage: string;
  bookMeta: string | null;
  tools: BookToolsSettings | null;
  isPublished: boolean;
}

export interface BookSpellTagsTableInput {
  tag_id: string;
  book_id: string;
  user_id: string;
  name: string;
  name_hash: string;
  color?: string | null;
  last_update: number;
}

export interface BookSpellTagsTable {
  tag_id: string;
  book_id: string;
  user_id: string;
  name: string;
  name_hash: string;
  color: string | null;
  last_update: number;
}

export interface BookSpellsTableInput {
  spell_id: string;
  book_id: string;
  user_id: string;
  name: string;
  name_hash: string;
  description?: string | null;
  appearance?: string | null;
  tags?: string | null;
  power_level?: string | null;
  components?: string | null;
  limitations?: string | null;
  notes?: string | null;
  last_update: number;
}

export interface BookSpellsTable {
  spell_id: string;
  book_id: string;
  user_id: string;
  name: string;
  name_hash: string;
  description: string | null;
  appearance: string | null;
  tags: string | null;
  power_level: string | null;
  components: string | null;
  limitations: string | null;
  notes: string | null;
  last_update: number;
}

export interface BookSyncCompare {
  id: string;
  chapters: string[];
  chapterContents: string[];
  chapterInfos: string[];
  characters: string[];
  characterAttributes: string[];
  locations: string[];
  locationElements: string[];
  locationSubElements: string[];
  worlds: string[];
  worldElements: string[];
  incidents: string[];
  plotPoints: string[];
  issues: string[];
  actSummaries: string[];
  guideLine: boolean;
  aiGuideLine: boolean;
  bookTools: boolean;
  spells: string[];
  spellTags: string[];
  notes: string[];
  noteTags: string[];
}

export interface BookTags {
  characters: Tag[];
  locations: Tag[];
  objects: Tag[];
  worldElements: Tag[];
}

export interface BookToolsSettings {
  characters: boolean;
  worlds: boolean;
  locations: boolean;
  spells: boolean;
  notes: boolean;
}

export interface BookToolsTable {
  book_id: string;
  user_id: string;
  characters_enabled: number;
  worlds_enabled: number;
  locations_enabled: number;
  spells_enabled: number;
  notes_enabled: number;
  last_update: number;
}

export interface BookWorldElementsTableInput {
  element_id: string;
  world_id: string;
  user_id: string;
  element_type: number;
  name: string;
  original_name: string;
  description?: string | null;
  last_update: number;
}

export interface BookWorldElementsTable {
  element_id: string;
  world_id: string;
  user_id: string;
  element_type: number;
  name: string;
  original_name: string;
  description: string | null;
  last_update: number;
}

export interface BookWorldTableInput {
  world_id: string;
  name: string;
  hashed_name: string;
  author_id: string;
  book_id: string;
  history?: string | null;
  politics?: string | null;
  economy?: string | null;
  religion?: string | null;
  languages?: string | null;
  last_update: number;
}

export interface BookWorldTable {
  world_id: string;
  name: string;
  hashed_name: string;
  author_id: string;
  book_id: string;
  history: string | null;
  politics: string | null;
  economy: string | null;
  religion: string | null;
  languages: string | null;
  last_update: number;
}

export interface ChapterContent {
  version: number;
  content: string;
  wordsCount: number;
}

export interface ChapterExportInfo {
  chapterId: string;
  title: string;
  chapterOrder: number;
  availableVersions: number[];
}

export interface ChapterPropsInput {
  chapterId: string;
  title: string;
  chapterOrder: number;
}

export interface ChapterProps {
  chapterId: string;
  title: string;
  chapterOrder: number;
  chapterContent: ChapterContent | null;
}

export interface ChapterSelectionParam {
  chapterId: string;
  version: number;
}

export interface CharacterAttribute {
  type: string;
  values: Attribute[];
}

export interface CharacterAttributesResponse {
  attributes: Attribute[];
}

export interface CharacterListResponse {
  characters: CharacterProps[];
  enabled: boolean;
}

export interface CharacterProps {
  id: string;
  name: string;
  lastName: string;
  nickname: string;
  age: number | null;
  gender: string;
  species: string;
  nationality: string;
  status: string;
  title: string;
  category: string;
  image: string;
  role: string;
  biography: string;
  history: string;
  speechPattern: string;
  catchphrase: string;
  residence: string;
  notes: string;
  color: string;
  seriesCharacterId: string | null;
}

export interface CharacterPropsPost {
  id?: string | null;
  name: string;
  lastName: string;
  nickname: string;
  age?: number | null;
  gender: string;
  species: string;
  nationality: string;
  status: string;
  category: string;
  title: string;
  image: string;
  physical: AttributeName[];
  psychological: AttributeName[];
  relations: AttributeName[];
  skills: AttributeName[];
  weaknesses: AttributeName[];
  strengths: AttributeName[];
  goals: AttributeName[];
  motivations: AttributeName[];
  arc: AttributeName[];
  secrets: AttributeName[];
  fears: AttributeName[];
  flaws: AttributeName[];
  beliefs: AttributeName[];
  conflicts: AttributeName[];
  quotes: AttributeName[];
  distinguishingMarks: AttributeName[];
  items: AttributeName[];
  affiliations: AttributeName[];
  role: string;
  biography?: string | null;
  history?: string | null;
  speechPattern?: string | null;
  catchphrase?: string | null;
  residence?: string | null;
  notes?: string | null;
  color?: string | null;
  seriesCharacterId?: string | null;
}

export interface CompleteBookInput {
  velkBooks: VelkBooksTableInput[];
  actSummaries: BookActSummariesTableInput[];
  aiGuideLine: BookAIGuideLineTableInput[];
  chapters: BookChaptersTableInput[];
  chapterContents: BookChapterContentTableInput[];
  chapterInfos: BookChapterInfosTableInput[];
  characters: BookCharactersTableInput[];
  characterAttributes: BookCharactersAttributesTable[];
  guideLine: BookGuideLineTableInput[];
  incidents: BookIncidentsTableInput[];
  issues: BookIssuesTable[];
  locations: BookLocationTable[];
  plotPoints: BookPlotPointsTableInput[];
  worlds: BookWorldTableInput[];
  worldElements: BookWorldElementsTableInput[];
  locationElements: LocationElementTableInput[];
  locationSubElements: LocationSubElementTableInput[];
  bookTools: BookToolsTable[];
  spells: BookSpellsTableInput[];
  spellTags: BookSpellTagsTableInput[];
  notes: NoteTableInput[];
  noteTags: NoteTagTableInput[];
}

export interface CompleteBook {
  velkBooks: VelkBooksTable[];
  actSummaries: BookActSummariesTable[];
  aiGuideLine: BookAIGuideLineTable[];
  chapters: BookChaptersTable[];
  chapterContents: BookChapterContentTable[];
  chapterInfos: BookChapterInfosTable[];
  characters: BookCharactersTable[];
  characterAttributes: BookCharactersAttributesTable[];
  guideLine: BookGuideLineTable[];
  incidents: BookIncidentsTable[];
  issues: BookIssuesTable[];
  locations: BookLocationTable[];
  plotPoints: BookPlotPointsTable[];
  worlds: BookWorldTable[];
  worldElements: BookWorldElementsTable[];
  locationElements: LocationElementTable[];
  locationSubElements: LocationSubElementTable[];
  bookTools: BookToolsTable[];
  spells: BookSpellsTable[];
  spellTags: BookSpellTagsTable[];
  notes: NoteTable[];
  noteTags: NoteTagTable[];
}

export interface CompleteSeriesInput {
  series: SeriesTableInput[];
  seriesBooks: SeriesBooksTable[];
  seriesCharacters: SeriesCharactersTableInput[];
  seriesCharacterAttributes: SeriesCharacterAttributesTable[];
  seriesWorlds: SeriesWorldsTableInput[];
  seriesWorldElements: SeriesWorldElementsTableInput[];
  seriesLocations: SeriesLocationsTable[];
  seriesLocationElements: SeriesLocationElementsTableInput[];
  seriesLocationSubElements: SeriesLocationSubElementsTableInput[];
  seriesSpells: SeriesSpellsTableInput[];
  seriesSpellTags: SeriesSpellTagsTableInput[];
}

export interface CompleteSeries {
  series: SeriesTable[];
  seriesBooks: SeriesBooksTable[];
  seriesCharacters: SeriesCharactersTable[];
  seriesCharacterAttributes: SeriesCharacterAttributesTable[];
  seriesWorlds: SeriesWorldsTable[];
  seriesWorldElements: SeriesWorldElementsTable[];
  seriesLocations: SeriesLocationsTable[];
  seriesLocationElements: SeriesLocationElementsTable[];
  seriesLocationSubElements: SeriesLocationSubElementsTable[];
  seriesSpells: SeriesSpellsTable[];
  seriesSpellTags: SeriesSpellTagsTable[];
}

export interface CreateBookData {
  title: string;
  subTitle?: string | null;
  summary?: string | null;
  serieId?: number | null;
  desiredReleaseDate?: string | null;
  desiredWordCount?: number | null;
}

export interface CreateCharacterData {
  character: CharacterPropsPost;
  bookId: string;
  id?: string | null;
}

export interface CreateNoteData {
  ownerType: string;
  ownerId: string;
  title: string;
  content: string;
  tags: string[];
}

export interface CreateNoteTagData {
  ownerType: string;
  ownerId: string;
  name: string;
  color?: string | null;
}

export interface CreateSeriesData {
  name: string;
  description?: string | null;
  bookIds?: string[] | null;
}

export interface CreateSpellData {
  bookId: string;
  spell: SpellData;
}

export interface CreateSpellTagData {
  bookId: string;
  name: string;
  color?: string | null;
  id?: string | null;
}

export interface DeleteBookData {
  id: string;
  deletedAt: number;
}

export interface DeleteCharacterAttributeData {
  attributeId: string;
  bookId: string;
  deletedAt: number;
}

export interface DeleteCharacterData {
  characterId: string;
  bookId: string;
  deletedAt: number;
}

export interface DeleteLocationElementData {
  elementId: string;
  bookId: string;
  deletedAt: number;
}

export interface DeleteLocationSectionData {
  locationId: string;
  bookId: string;
  deletedAt: number;
}

export interface DeleteLocationSubElementData {
  subElementId: string;
  bookId: string;
  deletedAt: number;
}

export interface DeleteNoteData {
  noteId: string;
  bookId: string;
  deletedAt: number;
}

export interface DeleteNoteTagData {
  tagId: string;
  ownerType: string;
  ownerId: string;
  deletedAt: number;
}

export interface DeleteSeriesCharacterAttributeData {
  attributeId: string;
  deletedAt: number;
}

export interface DeleteSeriesCharacterData {
  characterId: string;
  deletedAt: number;
}

export interface DeleteSeriesData {
  seriesId: string;
  deletedAt: number;
}

export interface DeleteSeriesLocationData {
  locationId: string;
  deletedAt: number;
}

export interface DeleteSeriesLocationElementData {
  elementId: string;
  deletedAt: number;
}

export interface DeleteSeriesLocationSubElementData {
  subElementId: string;
  deletedAt: number;
}

export interface DeleteSeriesSpellData {
  spellId: string;
  deletedAt: number;
}

export interface DeleteSeriesSpellTagData {
  tagId: string;
  deletedAt: number;
}

export interface DeleteSeriesWorldElementData {
  elementId: string;
  deletedAt: number;
}

export interface DeleteSpellData {
  spellId: string;
  bookId: string;
  deletedAt: number;
}

export interface DeleteSpellTagData {
  tagId: string;
  bookId: string;
  deletedAt: number;
}

export interface Element {
  id: string;
  name: string;
  description: string;
  subElements: SubElement[];
}

export interface ExportBookData {
  bookId: string;
  format: string;
  selections?: ChapterSelectionParam[] | null;
}

export interface ExportInfoData {
  bookId: string;
}

export interface GetAllLocationsData {
  bookId: string;
}

export interface GetChapterContentData {
  chapterId: string;
  version: number;
}

export interface GetCharacterAttributesData {
  characterId: string;
}

export interface GetCharacterListData {
  bookId: string;
}

export interface GetCompanionData {
  chapterId: string;
  version: number;
}

export interface GetGuidelineData {
  id: string;
}

export interface GetNoteDetailData {
  noteId: string;
}

export interface GetNoteListData {
  bookId: string;
  seriesId?: string | null;
}

export interface GetSeriesBooksData {
  seriesId: string;
}

export interface GetSeriesCharacterAttributesData {
  characterId: string;
}

export interface GetSeriesCharacterListData {
  seriesId: string;
}

export interface GetSeriesDetailData {
  seriesId: string;
}

export interface GetSeriesForBookData {
  bookId: string;
}

export interface GetSeriesLocationListData {
  seriesId: string;
}

export interface GetSeriesSpellDetailData {
  spellId: string;
}

export interface GetSeriesSpellListData {
  seriesId: string;
}

export interface GetSeriesWorldListData {
  seriesId: string;
}

export interface GetSpellDetailData {
  spellId: string;
}

export interface GetSpellListData {
  bookId: string;
}

export interface GetSpellTagsData {
  bookId: string;
}

export interface GetStoryData {
  bookId: string;
}

export interface GetWholeChapterData {
  id: string;
  bookId: string;
  version: number;
}

export interface GetWorldsData {
  bookId: string;
}

export interface GuideLineAI {
  narrativeType: number | null;
  dialogueType: number | null;
  globalResume: string;
  atmosphere: string;
  verbeTense: number | null;
  langue: number | null;
  currentResume: string;
  themes: string;
}

export interface GuideLineProps {
  tone: string;
  atmosphere: string;
  writingStyle: string;
  themes: string;
  symbolism: string;
  motifs: string;
  narrativeVoice: string;
  pacing: string;
  intendedAudience: string;
  keyMessages: string;
}

export interface ImportMigrationData {
  migrationFilePath: string;
}

export interface IncidentProps {
  incidentId: string;
  title: string;
  summary: string;
  chapters?: ActChapter[] | null;
}

export interface IncidentStory {
  incidentTitle: string;
  incidentSummary: string;
  chapterSummary: string;
  chapterGoal: string;
}

export interface InitUserData {
  userId: string;
}

export interface InitUserResult {
  success: boolean;
  error: string | null;
}

export interface IssueProps {
  id: string;
  name: string;
}

export interface LocationElementTableInput {
  element_id: string;
  location: string;
  user_id: string;
  element_name: string;
  original_name: string;
  element_description?: string | null;
  last_update: number;
}

export interface LocationElementTable {
  element_id: string;
  location: string;
  user_id: string;
  element_name: string;
  original_name: string;
  element_description: string | null;
  last_update: number;
}

export interface LocationListResponse {
  locations: LocationProps[];
  enabled: boolean;
}

export interface LocationPropsInput {
  id: string;
  name: string;
  elements: Element[];
  seriesLocationId?: string | null;
}

export interface LocationProps {
  id: string;
  name: string;
  elements: Element[];
  seriesLocationId: string | null;
}

export interface LocationSubElementTableInput {
  sub_element_id: string;
  element_id: string;
  user_id: string;
  sub_elem_name: string;
  original_name: string;
  sub_elem_description?: string | null;
  last_update: number;
}

export interface LocationSubElementTable {
  sub_element_id: string;
  element_id: string;
  user_id: string;
  sub_elem_name: string;
  original_name: string;
  sub_elem_description: string | null;
  last_update: number;
}

export interface MigrationCheckResult {
  found: boolean;
  userId: string | null;
  hasDb: boolean;
  migrationPath: string | null;
}

export interface MigrationImportResult {
  success: boolean;
  userId: string | null;
  error: string | null;
}

export interface MoveNoteData {
  noteId: string;
  ownerType: string;
  ownerId: string;
}

export interface NameItem {
  name: string;
}

export interface NoteListItem {
  id: string;
  title: string;
  content: string;
  tags: NoteTagProps[];
  bookId: string | null;
  seriesId: string | null;
}

export interface NoteListResponse {
  enabled: boolean;
  notes: NoteListItem[];
  tags: NoteTagProps[];
}

export interface NoteProps {
  id: string;
  title: string;
  content: string;
  tags: string[];
}

export interface NoteTableInput {
  note_id: string;
  book_id?: string | null;
  series_id?: string | null;
  user_id: string;
  title: string;
  title_hash: string;
  content?: string | null;
  tags?: string | null;
  last_update: number;
}

export interface NoteTable {
  note_id: string;
  book_id: string | null;
  series_id: string | null;
  user_id: string;
  title: string;
  title_hash: string;
  content: string | null;
  tags: string | null;
  last_update: number;
}

export interface NoteTagProps {
  id: string;
  name: string;
  color: string | null;
}

export interface NoteTagTableInput {
  tag_id: string;
  book_id?: string | null;
  series_id?: string | null;
  user_id: string;
  name: string;
  name_hash: string;
  color?: string | null;
  last_update: number;
}

export interface NoteTagTable {
  tag_id: string;
  book_id: string | null;
  series_id: string | null;
  user_id: string;
  name: string;
  name_hash: string;
  color: string | null;
  last_update: number;
}

export type OfflineModeData = Record<string, unknown>;

export interface OfflineModeStatus {
  enabled: boolean;
  syncInterval: number;
  hasPin: boolean;
  lastUserId: string | null;
}

export interface OfflineResult {
  success: boolean;
  error: string | null;
  userId: string | null;
}

export interface OfflineSyncStatus {
  shouldSync: boolean;
  daysSinceSync: number | null;
  syncInterval: number | null;
}

export interface PinData {
  pin: string;
}

export interface PlotPointProps {
  plotPointId: string;
  title: string;
  summary: string;
  linkedIncidentId?: string | null;
  chapters?: ActChapter[] | null;
}

export interface PlotPointStory {
  plotTitle: string;
  plotSummary: string;
  chapterSummary: string;
  chapterGoal: string;
}

export interface RemoveBookFromSeriesData {
  seriesId: string;
  bookId: string;
  deletedAt: number;
}

export interface RemoveChapterData {
  chapterId: string;
  bookId: string;
  deletedAt: number;
}

export interface RemoveChapterInfoData {
  chapterInfoId: string;
  bookId: string;
  deletedAt: number;
}

export interface RemoveIncidentData {
  bookId: string;
  incidentId: string;
  deletedAt: number;
}

export interface RemoveIssueData {
  bookId: string;
  issueId: string;
  deletedAt: number;
}

export interface RemovePlotPointData {
  plotId: string;
  bookId: string;
  deletedAt: number;
}

export interface RemoveWorldElementData {
  elementId: string;
  bookId: string;
  deletedAt: number;
}

export interface ReorderSeriesBooksData {
  seriesId: string;
  bookIds: string[];
}

export interface SaveChapterContentData {
  chapterId: string;
  version: number;
  content: unknown;
  totalWordCount: number;
}

export interface SeriesBookProps {
  bookId: string;
  title: string;
  order: number;
  coverImage: string | null;
}

export interface SeriesBooksTable {
  seriesId: string;
  bookId: string;
  bookOrder: number;
  lastUpdate: number;
}

export interface SeriesCharacterAttributesTable {
  attrId: string;
  characterId: string;
  userId: string;
  attributeName: string;
  attributeValue: string;
  lastUpdate: number;
}

export interface SeriesCharacterListProps {
  id: string;
  name: string;
  lastName: string;
  nickname: string;
  age: number | null;
  gender: string;
  species: string;
  nationality: string;
  status: string;
  title: string;
  category: string;
  image: string;
  role: string;
  biography: string;
  history: string;
  speechPattern: string;
  catchphrase: string;
  residence: string;
  notes: string;
  color: string;
}

export interface SeriesCharacterPropsPost {
  id?: string | null;
  name: string;
  lastName: string;
  nickname: string;
  age?: number | null;
  gender: string;
  species: string;
  nationality: string;
  status: string;
  category: string;
  title: string;
  image: string;
  physical: NameItem[];
  psychological: NameItem[];
  relations: NameItem[];
  skills: NameItem[];
  weaknesses: NameItem[];
  strengths: NameItem[];
  goals: NameItem[];
  motivations: NameItem[];
  arc: NameItem[];
  secrets: NameItem[];
  fears: NameItem[];
  flaws: NameItem[];
  beliefs: NameItem[];
  conflicts: NameItem[];
  quotes: NameItem[];
  distinguishingMarks: NameItem[];
  items: NameItem[];
  affiliations: NameItem[];
  role: string;
  biography?: string | null;
  history?: string | null;
  speechPattern?: string | null;
  catchphrase?: string | null;
  residence?: string | null;
  notes?: string | null;
  color?: string | null;
}

export interface SeriesCharactersTableInput {
  characterId: string;
  seriesId: string;
  userId: string;
  firstName: string;
  lastName?: string | null;
  nickname?: string | null;
  age?: number | null;
  gender?: string | null;
  species?: string | null;
  nationality?: string | null;
  status?: string | null;
  title?: string | null;
  category: string;
  image?: string | null;
  role?: string | null;
  biography?: string | null;
  history?: string | null;
  speechPattern?: string | null;
  catchphrase?: string | null;
  residence?: string | null;
  notes?: string | null;
  color?: string | null;
  lastUpdate: number;
}

export interface SeriesCharactersTable {
  characterId: string;
  seriesId: string;
  userId: string;
  firstName: string;
  lastName: string | null;
  nickname: string | null;
  age: number | null;
  gender: string | null;
  species: string | null;
  nationality: string | null;
  status: string | null;
  title: string | null;
  category: string;
  image: string | null;
  role: string | null;
  biography: string | null;
  history: string | null;
  speechPattern: string | null;
  catchphrase: string | null;
  residence: string | null;
  notes: string | null;
  color: string | null;
  lastUpdate: number;
}

export interface SeriesDetailProps {
  id: string;
  name: string;
  description: string;
  coverImage: string | null;
  books: SeriesBookProps[];
}

export interface SeriesListItemProps {
  id: string;
  name: string;
  description: string;
  coverImage: string | null;
  bookCount: number;
  bookIds: string[];
}

export interface SeriesLocationElementProps {
  id: string;
  name: string;
  description: string;
  subElements: SeriesLocationSubElementProps[];
}

export interface SeriesLocationElementsTableInput {
  elementId: string;
  locationId: string;
  userId: string;
  elementName: string;
  originalName: string;
  elementDescription?: string | null;
  lastUpdate: number;
}

export interface SeriesLocationElementsTable {
  elementId: string;
  locationId: string;
  userId: string;
  elementName: string;
  originalName: string;
  elementDescription: string | null;
  lastUpdate: number;
}

export interface SeriesLocationListProps {
  id: string;
  name: string;
  elements: SeriesLocationElementProps[];
}

export interface SeriesLocationSubElementProps {
  id: string;
  name: string;
  description: string;
}

export interface SeriesLocationSubElementsTableInput {
  subElementId: string;
  elementId: string;
  userId: string;
  subElemName: string;
  originalName: string;
  subElemDescription?: string | null;
  lastUpdate: number;
}

export interface SeriesLocationSubElementsTable {
  subElementId: string;
  elementId: string;
  userId: string;
  subElemName: string;
  originalName: string;
  subElemDescription: string | null;
  lastUpdate: number;
}

export interface SeriesLocationsTable {
  locId: string;
  seriesId: string;
  userId: string;
  locName: string;
  locOriginalName: string;
  lastUpdate: number;
}

export interface SeriesSpellDetailProps {
  id: string;
  name: string;
  description: string;
  appearance: string;
  tags: string[];
  powerLevel: string | null;
  components: string | null;
  limitations: string | null;
  notes: string | null;
}

export interface SeriesSpellListProps {
  id: string;
  name: string;
  description: string;
  tags: string[];
}

export interface SeriesSpellListResponse {
  spells: SeriesSpellListProps[];
  tags: SeriesSpellTagProps[];
}

export interface SeriesSpellTagProps {
  id: string;
  name: string;
  color: string | null;
}

export interface SeriesSpellTagsTableInput {
  tagId: string;
  seriesId: string;
  userId: string;
  name: string;
  hashedName: string;
  color?: string | null;
  lastUpdate: number;
}

export interface SeriesSpellTagsTable {
  tagId: string;
  seriesId: string;
  userId: string;
  name: string;
  hashedName: string;
  color: string | null;
  lastUpdate: number;
}

export interface SeriesSpellsTableInput {
  spellId: string;
  seriesId: string;
  userId: string;
  name: string;
  nameHash: string;
  description: string;
  appearance: string;
  tags: string;
  powerLevel?: string | null;
  components?: string | null;
  limitations?: string | null;
  notes?: string | null;
  lastUpdate: number;
}

export interface SeriesSpellsTable {
  spellId: string;
  seriesId: string;
  userId: string;
  name: string;
  nameHash: string;
  description: string;
  appearance: string;
  tags: string;
  powerLevel: string | null;
  components: string | null;
  limitations: string | null;
  notes: string | null;
  lastUpdate: number;
}

export interface SeriesSyncUploadPayload {
  type: string;
  bookElementId: string;
  field: string;
  value: string;
}

export interface SeriesSyncUploadResponse {
  success: boolean;
  updatedCount: number;
}

export interface SeriesTableInput {
  seriesId: string;
  userId: string;
  name: string;
  hashedName: string;
  description?: string | null;
  coverImage?: string | null;
  lastUpdate: number;
}

export interface SeriesTable {
  seriesId: string;
  userId: string;
  name: string;
  hashedName: string;
  description: string | null;
  coverImage: string | null;
  lastUpdate: number;
}

export interface SeriesWorldElementProps {
  id: string;
  name: string;
  description: string;
}

export interface SeriesWorldElementsTableInput {
  elementId: string;
  worldId: string;
  userId: string;
  elementType: number;
  name: string;
  originalName: string;
  description?: string | null;
  lastUpdate: number;
}

export interface SeriesWorldElementsTable {
  elementId: string;
  worldId: string;
  userId: string;
  elementType: number;
  name: string;
  originalName: string;
  description: string | null;
  lastUpdate: number;
}

export interface SeriesWorldListProps {
  id: string;
  name: string;
  history: string;
  politics: string;
  economy: string;
  religion: string;
  languages: string;
  laws: SeriesWorldElementProps[];
  biomes: SeriesWorldElementProps[];
  issues: SeriesWorldElementProps[];
  customs: SeriesWorldElementProps[];
  kingdoms: SeriesWorldElementProps[];
  climate: SeriesWorldElementProps[];
  resources: SeriesWorldElementProps[];
  wildlife: SeriesWorldElementProps[];
  arts: SeriesWorldElementProps[];
  ethnicGroups: SeriesWorldElementProps[];
  socialClasses: SeriesWorldElementProps[];
  importantCharacters: SeriesWorldElementProps[];
}

export interface SeriesWorldUpdateProps {
  name: string;
  history?: string | null;
  politics?: string | null;
  economy?: string | null;
  religion?: string | null;
  languages?: string | null;
}

export interface SeriesWorldsTableInput {
  worldId: string;
  seriesId: string;
  userId: string;
  name: string;
  hashedName: string;
  history?: string | null;
  politics?: string | null;
  economy?: string | null;
  religion?: string | null;
  languages?: string | null;
  lastUpdate: number;
}

export interface SeriesWorldsTable {
  worldId: string;
  seriesId: string;
  userId: string;
  name: string;
  hashedName: string;
  history: string | null;
  politics: string | null;
  economy: string | null;
  religion: string | null;
  languages: string | null;
  lastUpdate: number;
}

export interface SpellData {
  name: string;
  description: string;
  appearance: string;
  tags: string[];
  powerLevel?: string | null;
  components?: string | null;
  limitations?: string | null;
  notes?: string | null;
  seriesSpellId?: string | null;
}

export interface SpellListItem {
  id: string;
  name: string;
  description: string;
  tags: SpellTagProps[];
  seriesSpellId: string | null;
}

export interface SpellListResponse {
  enabled: boolean;
  spells: SpellListItem[];
  tags: SpellTagProps[];
}

export interface SpellProps {
  id: string;
  name: string;
  description: string;
  appearance: string;
  tags: string[];
  powerLevel: string | null;
  components: string | null;
  limitations: string | null;
  notes: string | null;
  seriesSpellId: string | null;
}

export interface SpellTagProps {
  id: string;
  name: string;
  color: string | null;
}

export interface SubElement {
  id: string;
  name: string;
  description: string;
}

export interface SyncUserData {
  userId: string;
  username: string;
  email: string;
}

export interface SyncedAIGuideLine {
  lastUpdate: number;
}

export interface SyncedActSummary {
  id: string;
  lastUpdate: number;
}

export interface SyncedBookFull {
  id: string;
  title: string;
  subTitle: string | null;
  lastUpdate: number;
  chapters: SyncedChapterFull[];
  characters: SyncedCharacterFull[];
  locations: SyncedLocationFull[];
  worlds: SyncedWorldFull[];
  incidents: SyncedIncident[];
  plotPoints: SyncedPlotPoint[];
  issues: SyncedIssue[];
  actSummaries: SyncedActSummary[];
  guideLine: SyncedGuideLine | null;
  aiGuideLine: SyncedAIGuideLine | null;
  bookTools: SyncedBookTools | null;
  spells: SyncedSpell[];
  spellTags: SyncedSpellTag[];
  notes: SyncedNote[];
  noteTags: SyncedNoteTag[];
}

export interface SyncedBookTools {
  lastUpdate: number;
  charactersEnabled: boolean;
  worldsEnabled: boolean;
  locationsEnabled: boolean;
  spellsEnabled: boolean;
  notesEnabled: boolean;
}

export interface SyncedChapterContent {
  id: string;
  lastUpdate: number;
}

export interface SyncedChapterFull {
  id: string;
  name: string;
  lastUpdate: number;
  contents: SyncedChapterContent[];
  info: SyncedChapterInfo | null;
}

export interface SyncedChapterInfo {
  id: string;
  lastUpdate: number;
}

export interface SyncedCharacterAttribute {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedCharacterFull {
  id: string;
  name: string;
  lastUpdate: number;
  attributes: SyncedCharacterAttribute[];
}

export interface SyncedGuideLine {
  lastUpdate: number;
}

export interface SyncedIncident {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedIssue {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedLocationElement {
  id: string;
  name: string;
  lastUpdate: number;
  subElements: SyncedLocationSubElement[];
}

export interface SyncedLocationFull {
  id: string;
  name: string;
  lastUpdate: number;
  elements: SyncedLocationElement[];
}

export interface SyncedLocationSubElement {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedNote {
  id: string;
  lastUpdate: number;
}

export interface SyncedNoteTag {
  id: string;
  lastUpdate: number;
}

export interface SyncedPlotPoint {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedSeries {
  id: string;
  name: string;
  description: string | null;
  lastUpdate: number;
  books: SyncedSeriesBook[];
  characters: SyncedSeriesCharacter[];
  worlds: SyncedSeriesWorld[];
  locations: SyncedSeriesLocation[];
  spells: SyncedSeriesSpell[];
  spellTags: SyncedSeriesSpellTag[];
  notes: SyncedNote[];
  noteTags: SyncedNoteTag[];
}

export interface SyncedSeriesBook {
  bookId: string;
  order: number;
  lastUpdate: number;
}

export interface SyncedSeriesCharacter {
  id: string;
  name: string;
  lastUpdate: number;
  attributes: SyncedSeriesCharacterAttribute[];
}

export interface SyncedSeriesCharacterAttribute {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedSeriesLocation {
  id: string;
  name: string;
  lastUpdate: number;
  elements: SyncedSeriesLocationElement[];
}

export interface SyncedSeriesLocationElement {
  id: string;
  name: string;
  lastUpdate: number;
  subElements: SyncedSeriesLocationSubElement[];
}

export interface SyncedSeriesLocationSubElement {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedSeriesSpell {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedSeriesSpellTag {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedSeriesWorld {
  id: string;
  name: string;
  lastUpdate: number;
  elements: SyncedSeriesWorldElement[];
}

export interface SyncedSeriesWorldElement {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedSpell {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedSpellTag {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedWorldElement {
  id: string;
  name: string;
  lastUpdate: number;
}

export interface SyncedWorldFull {
  id: string;
  name: string;
  lastUpdate: number;
  elements: SyncedWorldElement[];
}

export interface Tag {
  label: string;
  value: string;
}

export interface TombstoneInput {
  table_name: string;
  entity_id: string;
  book_id?: string | null;
  deleted_at: number;
}

export interface TombstoneRecord {
  table_name: string;
  entity_id: string;
  book_id: string | null;
  deleted_at: number;
}

export interface UpdateAIGuidelineData {
  bookId: string;
  narrativeType: number;
  dialogueType: number;
  plotSummary: string;
  toneAtmosphere: string;
  verbTense: number;
  language: number;
  themes: string;
}

export interface UpdateBookBasicInfoData {
  bookId: string;
  title: string;
  subTitle: string;
  summary: string;
  publicationDate: string;
  wordCount: number;
}

export interface UpdateBookToolData {
  bookId: string;
  toolName: string;
  enabled: boolean;
}

export interface UpdateChapterData {
  chapterId: string;
  title: string;
  chapterOrder: number;
}

export interface UpdateCharacterData {
  character: CharacterPropsPost;
}

export interface UpdateGuidelineData {
  bookId: string;
  tone?: string | null;
  atmosphere?: string | null;
  writingStyle?: string | null;
  themes?: string | null;
  symbolism?: string | null;
  motifs?: string | null;
  narrativeVoice?: string | null;
  pacing?: string | null;
  intendedAudience?: string | null;
  keyMessages?: string | null;
}

export interface UpdateLocationSectionWithSeriesLinkData {
  sectionId: string;
  sectionName?: string | null;
  seriesLocationId?: string | null;
}

export interface UpdateLocationsData {
  locations: LocationPropsInput[];
}

export interface UpdateLocationsResult {
  message: string;
  success: boolean;
}

export interface UpdateNoteData {
  noteId: string;
  title: string;
  content: string;
  tags: string[];
}

export interface UpdateNoteTagData {
  tagId: string;
  name: string;
  color?: string | null;
}

export interface UpdateSeriesCharacterData {
  character: SeriesCharacterPropsPost;
}

export interface UpdateSeriesData {
  seriesId: string;
  name: string;
  description: string;
}

export interface UpdateSeriesSpellData {
  spellId: string;
  name: string;
  description?: string | null;
  appearance?: string | null;
  tags?: string[] | null;
  powerLevel?: string | null;
  components?: string | null;
  limitations?: string | null;
  notes?: string | null;
}

export interface UpdateSeriesSpellTagData {
  tagId: string;
  name: string;
  color?: string | null;
}

export interface UpdateSeriesWorldData {
  worldId: string;
  world: SeriesWorldUpdateProps;
}

export interface UpdateSpellData {
  spellId: string;
  spell: SpellData;
}

export interface UpdateSpellTagData {
  tagId: string;
  name: string;
  color?: string | null;
}

export interface UpdateStoryData {
  bookId: string;
  acts: ActProps[];
  mainChapters: ChapterPropsInput[];
  issues?: IssueProps[] | null;
}

export interface UpdateUserData {
  username: string;
  email: string;
  authorName?: string | null;
}

export interface UpdateWorldDataCmd {
  world: WorldPropsInput;
}

export interface UserInfoResponse {
  id: string;
  username: string;
  email: string;
  authorName: string;
  groupId: number;
}

export interface VelkBooksTableInput {
  book_id: string;
  author_id: string;
  title: string;
  hashed_title: string;
  sub_title?: string | null;
  hashed_sub_title?: string | null;
  summary?: string | null;
  serie_id?: number | null;
  desired_release_date?: string | null;
  desired_word_count?: number | null;
  words_count?: number | null;
  last_update: number;
  cover_image?: string | null;
}

export interface VelkBooksTable {
  book_id: string;
  author_id: string;
  title: string;
  hashed_title: string;
  sub_title: string | null;
  hashed_sub_title: string | null;
  summary: string | null;
  serie_id: number | null;
  desired_release_date: string | null;
  desired_word_count: number | null;
  words_count: number | null;
  last_update: number;
  cover_image: string | null;
}

export interface WorldElementInput {
  id: string;
  name: string;
  description: string;
  type?: number | null;
}

export interface WorldElement {
  id: string;
  name: string;
  description: string;
  type: number | null;
}

export interface WorldListResponse {
  worlds: WorldProps[];
  enabled: boolean;
}

export interface WorldPropsInput {
  id: string;
  name: string;
  history: string;
  politics: string;
  economy: string;
  religion: string;
  languages: string;
  laws: WorldElementInput[];
  biomes: WorldElementInput[];
  issues: WorldElementInput[];
  customs: WorldElementInput[];
  kingdoms: WorldElementInput[];
  climate: WorldElementInput[];
  resources: WorldElementInput[];
  wildlife: WorldElementInput[];
  arts: WorldElementInput[];
  ethnicGroups: WorldElementInput[];
  socialClasses: WorldElementInput[];
  importantCharacters: WorldElementInput[];
  seriesWorldId?: string | null;
}

export interface WorldProps {
  id: string;
  name: string;
  history: string;
  politics: string;
  economy: string;
  religion: string;
  languages: string;
  laws: WorldElement[];
  biomes: WorldElement[];
  issues: WorldElement[];
  customs: WorldElement[];
  kingdoms: WorldElement[];
  climate: WorldElement[];
  resources: WorldElement[];
  wildlife: WorldElement[];
  arts: WorldElement[];
  ethnicGroups: WorldElement[];
  socialClasses: WorldElement[];
  importantCharacters: WorldElement[];
  seriesWorldId: string | null;
}

export interface BackEndCommands {
  add_book_to_series: {
    args: { data: AddBookToSeriesData; };
    answer: boolean;
  };
  add_chapter: {
    args: { data: AddChapterData; };
    answer: string;
  };
  add_chapter_information: {
    args: { data: AddChapterInfoData; };
    answer: string;
  };
  add_character_attribute: {
    args: { data: AddCharacterAttributeData; };
    answer: string;
  };
  add_incident: {
    args: { data: AddIncidentData; };
    answer: string;
  };
  add_issue: {
    args: { data: AddIssueData; };
    answer: string;
  };
  add_location_element: {
    args: { data: AddLocationElementData; };
    answer: string;
  };
  add_location_section: {
    args: { data: AddLocationSectionData; };
    answer: string;
  };
  add_location_sub_element: {
    args: { data: AddLocationSubElementData; };
    answer: string;
  };
  add_plot_point: {
    args: { data: AddPlotPointData; };
    answer: string;
  };
  add_series_character: {
    args: { data: AddSeriesCharacterData; };
    answer: string;
  };
  add_series_character_attribute: {
    args: { data: AddSeriesCharacterAttributeData; };
    answer: string;
  };
  add_series_location_element: {
    args: { data: AddSeriesLocationElementData; };
    answer: string;
  };
  add_series_location_section: {
    args: { data: AddSeriesLocationSectionData; };
    answer: string;
  };
  add_series_location_sub_element: {
    args: { data: AddSeriesLocationSubElementData; };
    answer: string;
  };
  add_series_spell: {
    args: { data: AddSeriesSpellData; };
    answer: string;
  };
  add_series_spell_tag: {
    args: { data: AddSeriesSpellTagData; };
    answer: string;
  };
  add_series_world: {
    args: { data: AddSeriesWorldData; };
    answer: string;
  };
  add_series_world_element: {
    args: { data: AddSeriesWorldElementData; };
    answer: string;
  };
  add_world: {
    args: { data: AddWorldData; };
    answer: string;
  };
  add_world_element: {
    args: { data: AddWorldElementData; };
    answer: string;
  };
  apply_book_tombstones: {
    args: { tombstones: TombstoneInput[]; };
    answer: null;
  };
  apply_series_tombstones: {
    args: { tombstones: TombstoneInput[]; };
    answer: null;
  };
  auto_migrate_electron: {
    args: Record<string, never>;
    answer: AutoMigrationResult;
  };
  check_electron_migration: {
    args: { migrationFilePath: string; };
    answer: MigrationCheckResult;
  };
  create_book: {
    args: { data: CreateBookData; };
    answer: string;
  };
  create_character: {
    args: { data: CreateCharacterData; };
    answer: string;
  };
  create_note: {
    args: { data: CreateNoteData; };
    answer: string;
  };
  create_note_tag: {
    args: { data: CreateNoteTagData; };
    answer: NoteTagProps;
  };
  create_series: {
    args: { data: CreateSeriesData; };
    answer: string;
  };
  create_spell: {
    args: { data: CreateSpellData; };
    answer: SpellProps;
  };
  create_spell_tag: {
    args: { data: CreateSpellTagData; };
    answer: SpellTagProps;
  };
  db_initialize: {
    args: { userId: string; encryptionKey: string; };
    answer: boolean;
  };
  delete_book: {
    args: { data: DeleteBookData; };
    answer: boolean;
  };
  delete_character: {
    args: { data: DeleteCharacterData; };
    answer: boolean;
  };
  delete_character_attribute: {
    args: { data: DeleteCharacterAttributeData; };
    answer: boolean;
  };
  delete_location_element: {
    args: { data: DeleteLocationElementData; };
    answer: boolean;
  };
  delete_location_section: {
    args: { data: DeleteLocationSectionData; };
    answer: boolean;
  };
  delete_location_sub_element: {
    args: { data: DeleteLocationSubElementData; };
    answer: boolean;
  };
  delete_note: {
    args: { data: DeleteNoteData; };
    answer: boolean;
  };
  delete_note_tag: {
    args: { data: DeleteNoteTagData; };
    answer: boolean;
  };
  delete_series: {
    args: { data: DeleteSeriesData; };
    answer: boolean;
  };
  delete_series_character: {
    args: { data: DeleteSeriesCharacterData; };
    answer: boolean;
  };
  delete_series_character_attribute: {
    args: { data: DeleteSeriesCharacterAttributeData; };
    answer: boolean;
  };
  delete_series_location: {
    args: { data: DeleteSeriesLocationData; };
    answer: boolean;
  };
  delete_series_location_element: {
    args: { data: DeleteSeriesLocationElementData; };
    answer: boolean;
  };
  delete_series_location_sub_element: {
    args: { data: DeleteSeriesLocationSubElementData; };
    answer: boolean;
  };
  delete_series_spell: {
    args: { data: DeleteSeriesSpellData; };
    answer: boolean;
  };
  delete_series_spell_tag: {
    args: { data: DeleteSeriesSpellTagData; };
    answer: boolean;
  };
  delete_series_world_element: {
    args: { data: DeleteSeriesWorldElementData; };
    answer: boolean;
  };
  delete_spell: {
    args: { data: DeleteSpellData; };
    answer: boolean;
  };
  delete_spell_tag: {
    args: { data: DeleteSpellTagData; };
    answer: boolean;
  };
  dev_reset_all: {
    args: Record<string, never>;
    answer: null;
  };
  export_book: {
    args: { data: ExportBookData; };
    answer: number[];
  };
  get_ai_guideline: {
    args: { data: GetGuidelineData; };
    answer: GuideLineAI;
  };
  get_all_locations: {
    args: { data: GetAllLocationsData; };
    answer: LocationListResponse;
  };
  get_book: {
    args: { bookId: string; };
    answer: BookProps;
  };
  get_book_basic_information: {
    args: { bookId: string; };
    answer: BookProps;
  };
  get_book_export_info: {
    args: { data: ExportInfoData; };
    answer: ChapterExportInfo[];
  };
  get_book_story: {
    args: { data: GetStoryData; };
    answer: unknown;
  };
  get_book_tags: {
    args: { bookId: string; };
    answer: BookTags;
  };
  get_books: {
    args: Record<string, never>;
    answer: BookProps[];
  };
  get_chapter_content: {
    args: { data: GetChapterContentData; };
    answer: string;
  };
  get_chapter_story: {
    args: { chapterId: string; };
    answer: ActStory[];
  };
  get_chapters: {
    args: { bookId: string; };
    answer: ChapterProps[];
  };
  get_character_attributes: {
    args: { data: GetCharacterAttributesData; };
    answer: CharacterAttribute[];
  };
  get_character_list: {
    args: { data: GetCharacterListData; };
    answer: CharacterListResponse;
  };
  get_companion_content: {
    args: { data: GetCompanionData; };
    answer: ChapterContent;
  };
  get_guideline: {
    args: { data: GetGuidelineData; };
    answer: GuideLineProps | null;
  };
  get_last_chapter: {
    args: { bookId: string; };
    answer: ChapterProps | null;
  };
  get_note_detail: {
    args: { data: GetNoteDetailData; };
    answer: NoteProps;
  };
  get_note_list: {
    args: { data: GetNoteListData; };
    answer: NoteListResponse;
  };
  get_platform: {
    args: Record<string, never>;
    answer: string;
  };
  get_series_books: {
    args: { data: GetSeriesBooksData; };
    answer: SeriesBookProps[];
  };
  get_series_character_attributes: {
    args: { data: GetSeriesCharacterAttributesData; };
    answer: CharacterAttributesResponse;
  };
  get_series_character_list: {
    args: { data: GetSeriesCharacterListData; };
    answer: SeriesCharacterListProps[];
  };
  get_series_detail: {
    args: { data: GetSeriesDetailData; };
    answer: SeriesDetailProps;
  };
  get_series_for_book: {
    args: { data: GetSeriesForBookData; };
    answer: string | null;
  };
  get_series_list: {
    args: Record<string, never>;
    answer: SeriesListItemProps[];
  };
  get_series_location_list: {
    args: { data: GetSeriesLocationListData; };
    answer: SeriesLocationListProps[];
  };
  get_series_spell_detail: {
    args: { data: GetSeriesSpellDetailData; };
    answer: SeriesSpellDetailProps;
  };
  get_series_spell_list: {
    args: { data: GetSeriesSpellListData; };
    answer: SeriesSpellListResponse;
  };
  get_series_world_list: {
    args: { data: GetSeriesWorldListData; };
    answer: SeriesWorldListProps[];
  };
  get_spell_detail: {
    args: { data: GetSpellDetailData; };
    answer: SpellProps;
  };
  get_spell_list: {
    args: { data: GetSpellListData; };
    answer: SpellListResponse;
  };
  get_spell_tags: {
    args: { data: GetSpellTagsData; };
    answer: SpellTagProps[];
  };
  get_synced_books: {
    args: Record<string, never>;
    answer: SyncedBookFull[];
  };
  get_synced_series: {
    args: Record<string, never>;
    answer: SyncedSeries[];
  };
  get_token: {
    args: Record<string, never>;
    answer: string | null;
  };
  get_tombstones_since: {
    args: { since: number; };
    answer: TombstoneRecord[];
  };
  get_user_encryption_key: {
    args: { userId: string; };
    answer: string | null;
  };
  get_user_info: {
    args: Record<string, never>;
    answer: UserInfoResponse;
  };
  get_whole_chapter: {
    args: { data: GetWholeChapterData; };
    answer: ChapterProps;
  };
  get_worlds: {
    args: { data: GetWorldsData; };
    answer: WorldListResponse;
  };
  import_from_electron: {
    args: { data: ImportMigrationData; };
    answer: MigrationImportResult;
  };
  init_user: {
    args: { data: InitUserData; };
    answer: InitUserResult;
  };
  move_note: {
    args: { data: MoveNoteData; };
    answer: boolean;
  };
  offline_mode_get: {
    args: Record<string, never>;
    answer: OfflineModeStatus;
  };
  offline_mode_set: {
    args: { data: OfflineModeData; };
    answer: boolean;
  };
  offline_pin_set: {
    args: { data: PinData; };
    answer: OfflineResult;
  };
  offline_pin_verify: {
    args: { data: PinData; };
    answer: OfflineResult;
  };
  offline_sync_check: {
    args: Record<string, never>;
    answer: OfflineSyncStatus;
  };
  remove_book_from_series: {
    args: { data: RemoveBookFromSeriesData; };
    answer: boolean;
  };
  remove_chapter: {
    args: { data: RemoveChapterData; };
    answer: boolean;
  };
  remove_chapter_information: {
    args: { data: RemoveChapterInfoData; };
    answer: boolean;
  };
  remove_incident: {
    args: { data: RemoveIncidentData; };
    answer: boolean;
  };
  remove_issue: {
    args: { data: RemoveIssueData; };
    answer: boolean;
  };
  remove_plot_point: {
    args: { data: RemovePlotPointData; };
    answer: boolean;
  };
  remove_token: {
    args: Record<string, never>;
    answer: null;
  };
  remove_world_element: {
    args: { data: RemoveWorldElementData; };
    answer: boolean;
  };
  reorder_series_books: {
    args: { data: ReorderSeriesBooksData; };
    answer: boolean;
  };
  save_chapter_content: {
    args: { data: SaveChapterContentData; };
    answer: boolean;
  };
  series_sync_upload: {
    args: { data: SeriesSyncUploadPayload; };
    answer: SeriesSyncUploadResponse;
  };
  set_token: {
    args: { token: string; };
    answer: null;
  };
  sync_book_to_client: {
    args: { data: CompleteBookInput; };
    answer: boolean;
  };
  sync_book_to_server: {
    args: { data: BookSyncCompare; };
    answer: CompleteBook;
  };
  sync_save_book: {
    args: { data: CompleteBookInput; };
    answer: boolean;
  };
  sync_save_series: {
    args: { data: CompleteSeriesInput; };
    answer: boolean;
  };
  sync_series_to_client: {
    args: { data: CompleteSeriesInput; };
    answer: boolean;
  };
  sync_series_to_server: {
    args: { seriesId: string; };
    answer: CompleteSeries;
  };
  sync_user: {
    args: { data: SyncUserData; };
    answer: boolean;
  };
  update_ai_guideline: {
    args: { data: UpdateAIGuidelineData; };
    answer: boolean;
  };
  update_book_basic_info: {
    args: { data: UpdateBookBasicInfoData; };
    answer: boolean;
  };
  update_book_story: {
    args: { data: UpdateStoryData; };
    answer: boolean;
  };
  update_book_tool_setting: {
    args: { data: UpdateBookToolData; };
    answer: boolean;
  };
  update_chapter: {
    args: { data: UpdateChapterData; };
    answer: boolean;
  };
  update_character: {
    args: { data: UpdateCharacterData; };
    answer: boolean;
  };
  update_guideline: {
    args: { data: UpdateGuidelineData; };
    answer: boolean;
  };
  update_location_section_with_series_link: {
    args: { data: UpdateLocationSectionWithSeriesLinkData; };
    answer: boolean;
  };
  update_locations: {
    args: { data: UpdateLocationsData; };
    answer: UpdateLocationsResult;
  };
  update_note: {
    args: { data: UpdateNoteData; };
    answer: boolean;
  };
  update_note_tag: {
    args: { data: UpdateNoteTagData; };
    answer: boolean;
  };
  update_series: {
    args: { data: UpdateSeriesData; };
    answer: boolean;
  };
  update_series_character: {
    args: { data: UpdateSeriesCharacterData; };
    answer: boolean;
  };
  update_series_spell: {
    args: { data: UpdateSeriesSpellData; };
    answer: boolean;
  };
  update_series_spell_tag: {
    args: { data: UpdateSeriesSpellTagData; };
    answer: boolean;
  };
  update_series_world: {
    args: { data: UpdateSeriesWorldData; };
    answer: boolean;
  };
  update_spell: {
    args: { data: UpdateSpellData; };
    answer: boolean;
  };
  update_spell_tag: {
    args: { data: UpdateSpellTagData; };
    answer: boolean;
  };
  update_user_info: {
    args: { data: UpdateUserData; };
    answer: boolean;
  };
  update_world: {
    args: { data: UpdateWorldDataCmd; };
    answer: boolean;
  };
  upload_book_to_server: {
    args: { bookId: string; };
    answer: CompleteBook;
  };
  upload_series_to_server: {
    args: { seriesId: string; };
    answer: CompleteSeries;
  };
}

export const backEndCommandNames = [
  'add_book_to_series',
  'add_chapter',
  'add_chapter_information',
  'add_character_attribute',
  'add_incident',
  'add_issue',
  'add_location_element',
  'add_location_section',
  'add_location_sub_element',
  'add_plot_point',
  'add_series_character',
  'add_series_character_attribute',
  'add_series_location_element',
  'add_series_location_section',
  'add_series_location_sub_element',
  'add_series_spell',
  'add_series_spell_tag',
  'add_series_world',
  'add_series_world_element',
  'add_world',
  'add_world_element',
  'apply_book_tombstones',
  'apply_series_tombstones',
  'auto_migrate_electron',
  'check_electron_migration',
  'create_book',
  'create_character',
  'create_note',
  'create_note_tag',
  'create_series',
  'create_spell',
  'create_spell_tag',
  'db_initialize',
  'delete_book',
  'delete_character',
  'delete_character_attribute',
  'delete_location_element',
  'delete_location_section',
  'delete_location_sub_element',
  'delete_note',
  'delete_note_tag',
  'delete_series',
  'delete_series_character',
  'delete_series_character_attribute',
  'delete_series_location',
  'delete_series_location_element',
  'delete_series_location_sub_element',
  'delete_series_spell',
  'delete_series_spell_tag',
  'delete_series_world_element',
  'delete_spell',
  'delete_spell_tag',
  'dev_reset_all',
  'export_book',
  'get_ai_guideline',
  'get_all_locations',
  'get_book',
  'get_book_basic_information',
  'get_book_export_info',
  'get_book_story',
  'get_book_tags',
  'get_books',
  'get_chapter_content',
  'get_chapter_story',
  'get_chapters',
  'get_character_attributes',
  'get_character_list',
  'get_companion_content',
  'get_guideline',
  'get_last_chapter',
  'get_note_detail',
  'get_note_list',
  'get_platform',
  'get_series_books',
  'get_series_character_attributes',
  'get_series_character_list',
  'get_series_detail',
  'get_series_for_book',
  'get_series_list',
  'get_series_location_list',
  'get_series_spell_detail',
  'get_series_spell_list',
  'get_series_world_list',
  'get_spell_detail',
  'get_spell_list',
  'get_spell_tags',
  'get_synced_books',
  'get_synced_series',
  'get_token',
  'get_tombstones_since',
  'get_user_encryption_key',
  'get_user_info',
  'get_whole_chapter',
  'get_worlds',
  'import_from_electron',
  'init_user',
  'move_note',
  'offline_mode_get',
  'offline_mode_set',
  'offline_pin_set',
  'offline_pin_verify',
  'offline_sync_check',
  'remove_book_from_series',
  'remove_chapter',
  'remove_chapter_information',
  'remove_incident',
  'remove_issue',
  'remove_plot_point',
  'remove_token',
  'remove_world_element',
  'reorder_series_books',
  'save_chapter_content',
  'series_sync_upload',
  'set_token',
  'sync_book_to_client',
  'sync_book_to_server',
  'sync_save_book',
  'sync_save_series',
  'sync_series_to_client',
  'sync_series_to_server',
  'sync_user',
  'update_ai_guideline',
  'update_book_basic_info',
  'update_book_story',
  'update_book_tool_setting',
  'update_chapter',
  'update_character',
  'update_guideline',
  'update_location_section_with_series_link',
  'update_locations',
  'update_note',
  'update_note_tag',
  'update_series',
  'update_series_character',
  'update_series_spell',
  'update_series_spell_tag',
  'update_series_world',
  'update_spell',
  'update_spell_tag',
  'update_user_info',
  'update_world',
  'upload_book_to_server',
  'upload_series_to_server',
] as const;
