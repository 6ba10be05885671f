import Quillory

SeasonPackFrame { season: "Winter" }
