import Quillory

SeasonPackFrame { season: "Summer" }
