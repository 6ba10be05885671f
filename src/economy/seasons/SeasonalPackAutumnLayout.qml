import Quillory

SeasonPackFrame { season: "Autumn" }
