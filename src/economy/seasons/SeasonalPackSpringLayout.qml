import Quillory

SeasonPackFrame { season: "Spring" }
